# Runs zmdata again when the learner's document is missing (it was removed after a build);
# zmdata itself never replaces one that exists.
if(NOT EXISTS "${USER_DOCUMENT}")
  execute_process(COMMAND ${ZM_DATA_COMMAND} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "zmdata could not write ${USER_DOCUMENT}")
  endif()
endif()
