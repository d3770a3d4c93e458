# Makes the .deb of this build afresh in PACKAGE_DIR.
file(REMOVE_RECURSE ${PACKAGE_DIR})
execute_process(COMMAND cpack --config ${CPACK_CONFIG} -G DEB -B ${PACKAGE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack could not make the package")
endif()
