/*
 * Turns a call value into log text by visiting the variant with an overload for each kind it can
 * hold.
 */
#include "platform/android/NativeValue.h"

#include <sstream>

namespace platform {

std::string NativeValueText(const NativeValue& value) {
  struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return nlohmann::json(text).dump(); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    // Non-finite numbers come out as null, as JSON has no form for them.
    std::string operator()(double number) const { return nlohmann::json(number).dump(); }
    std::string operator()(const NativeJsonObject& object) const {
      // Invalid UTF-8 inside the object becomes the replacement character; with the default
      // handler dump would throw while a log line is being built.
      return object.value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string operator()(const NativeObjectRef& object) const {
      std::ostringstream text;
      text << '<' << object.class_name << '#' << object.id << '>';
      return text.str();
    }
    std::string operator()(const NativeApplication&) const { return "<application>"; }
  };
  return std::visit(Writer{}, value);
}

}  // namespace platform
