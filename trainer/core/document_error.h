#pragma once
// A learner's document that cannot be used as it stands: missing, not XML, or lacking an
// attribute a step needs. The message (code page 936) is what the learner is shown.

#include <stdexcept>
#include <string>

namespace zm::trainer {

class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zm::trainer
