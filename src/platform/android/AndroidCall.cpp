/*
 * Renders a recorded call as one line of text, joining its arguments with commas.
 */
#include "platform/android/AndroidCall.h"

namespace platform {

std::string AndroidCall::Text() const {
  // A name without a dot is kept whole; "com.example.Sdk" becomes "Sdk".
  const std::size_t dot = class_name.rfind('.');
  std::string text = dot == std::string::npos ? class_name : class_name.substr(dot + 1);
  text += is_static ? "::" : ".";
  text += method;
  text += '(';
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    if (index > 0) {
      text += ", ";
    }
    text += NativeValueText(arguments[index]);
  }
  text += ')';
  return text;
}

}  // namespace platform
