/*
 * Reads a finished request into the envelope's code, message and tag, and returns the payload
 * separately so that the typed caller can convert it.
 */
#include "playerdata/ParsingServerData.h"

namespace escape {

std::optional<nlohmann::json> ParsingServerData::ReadEnvelope(const ResultInfo& result,
                                                              ServerDataRootBase& root) {
  root.Tag = result.Tag;
  std::optional<nlohmann::json> data;
  bool is_envelope = false;
  if (result.State == RequestState::Success && result.Response) {
    // The false turns exceptions off: a body that does not parse gives a discarded value, which is
    // not an object and so takes the error branch.
    const nlohmann::json reply = nlohmann::json::parse(result.Response->body, nullptr, false);
    if (reply.is_object() && reply.contains("code") && reply["code"].is_number_integer()) {
      is_envelope = true;
      root.Code = reply["code"].get<int>();
      if (const auto msg = reply.find("msg"); msg != reply.end() && msg->is_string()) {
        root.Msg = msg->get<std::string>();
      }
      // {"code":1,"data":null} gives Code 1 and no data, just as a missing member does.
      if (const auto member = reply.find("data"); member != reply.end() && !member->is_null()) {
        data = *member;
      }
    } else {
      platform::Log::Error("Request own server. key:", result.Key, " the answer is not an envelope");
    }
  }
  // A failed transfer and an unusable body both end here; the state in Msg helps tell them apart.
  if (!is_envelope) {
    root.Code = -1;
    root.Msg = "http error. Key:" + result.Key + "  State:" + std::string(RequestStateName(result.State));
  }
  // A code other than 1 is only logged; data that came with it is still returned.
  if (root.Code != 1) {
    platform::Log::Info("Request own server. code:", root.Code, "   error:", root.Msg);
  }
  return data;
}

}  // namespace escape
