/*
 * Turns JSON version data into a checked VersionConfiguration, writes it back as JSON and merges
 * newer data into it. Parse screens the raw bytes, then Read takes the fields one by one and
 * finally checks the dependencies across all bundles. The readers report a bad field by throwing
 * ParseError, which Parse catches and logs, so a caller gets complete data or nothing.
 */
#include "startup/package/VersionConfiguration.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "startup/package/ContentPackageNames.h"

namespace escape {
namespace {

using Json = nlohmann::ordered_json;

// Carries the field and the problem apart, so that Parse can put them into one log line. It stays
// inside this file's unnamed namespace and never leaves Parse.
class ParseError {
 public:
  explicit ParseError(std::string field, std::string problem)
      : field_(std::move(field)), problem_(std::move(problem)) {}
  const std::string& Field() const { return field_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string field_;
  std::string problem_;
};

// The result refers into the given object and is valid only as long as the document lives. `where`
// is the prefix for messages, such as "Bundles[3].", giving "Bundles[3].Name".
const Json& Required(const Json& object, const char* key, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end()) {
    throw ParseError(where + key, "is missing");
  }
  return *found;
}

template <typename Integer>
Integer ReadInteger(const Json& value, const std::string& field, std::int64_t low, std::int64_t high) {
  // Unsigned comes first because is_number_integer is true for unsigned values too, and one above
  // the signed 64-bit maximum would turn negative if read as signed. The callers pass 0 as low, so
  // the upper bound is enough here. For Size, 4294967295 passes and 4294967296 is refused; 1.0 is
  // a float and is refused as well.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(high)) {
      return static_cast<Integer>(number);
    }
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= low && number <= high) {
      return static_cast<Integer>(number);
    }
  }
  throw ParseError(field, "is not an integer in range");
}

std::string ReadText(const Json& value, const std::string& field) {
  if (!value.is_string()) {
    throw ParseError(field, "is not a text");
  }
  return value.get<std::string>();
}

// An absent field means false, but one that is present must be a boolean: null, 0 or "true" is
// refused.
bool ReadBool(const Json& object, const char* key, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end()) {
    return false;
  }
  if (!found->is_boolean()) {
    throw ParseError(where + key, "is not a boolean");
  }
  return found->get<bool>();
}

BundleConfig ReadBundle(const Json& entry, const std::string& where) {
  if (!entry.is_object()) {
    throw ParseError(where, "is not an object");
  }
  BundleConfig bundle;
  bundle.Name = ReadText(Required(entry, "Name", where), where + "Name");
  if (!ContentPackageNames::IsValidName(bundle.Name)) {
    throw ParseError(where + "Name", "is not a plain relative package name");
  }
  bundle.MD5 = ReadText(Required(entry, "MD5", where), where + "MD5");
  if (!ContentPackageNames::IsValidMd5(bundle.MD5)) {
    throw ParseError(where + "MD5", "is not 32 hexadecimal digits");
  }
  // Brings the digest to lower case, so that equal digests are also equal as text.
  std::transform(bundle.MD5.begin(), bundle.MD5.end(), bundle.MD5.begin(),
                 [](char c) { return (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c; });
  constexpr auto kMaxUInt32 = static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max());
  bundle.Size = ReadInteger<std::uint32_t>(Required(entry, "Size", where), where + "Size", 0, kMaxUInt32);
  // Optional: without it the bundle keeps the default of its CRC field.
  if (const auto crc = entry.find("CRC"); crc != entry.end()) {
    bundle.CRC = ReadInteger<std::uint32_t>(*crc, where + "CRC", 0, kMaxUInt32);
  }
  bundle.Encrypted = ReadBool(entry, "Encrypted", where);
  // Absent and null both mean no dependencies.
  if (const auto dependency = entry.find("Dependency"); dependency != entry.end() && !dependency->is_null()) {
    if (!dependency->is_array()) {
      throw ParseError(where + "Dependency", "is not an array");
    }
    // These names need no character check here: CheckDependencies accepts only names of listed
    // bundles, which have passed IsValidName.
    for (const Json& name : *dependency) {
      bundle.Dependency.push_back(ReadText(name, where + "Dependency"));
    }
  }
  return bundle;
}

// Every dependency names another package of the data, and following them never comes back.
void CheckDependencies(const std::vector<BundleConfig>& bundles) {
  // The keys are views of the names inside `bundles`, which must not change while the maps are in
  // use.
  std::map<std::string_view, const BundleConfig*> by_name;
  for (const BundleConfig& bundle : bundles) {
    if (!by_name.emplace(bundle.Name, &bundle).second) {
      throw ParseError("Bundles", "name \"" + bundle.Name + "\" is listed twice");
    }
  }
  for (const BundleConfig& bundle : bundles) {
    for (const std::string& dependency : bundle.Dependency) {
      // The walk below would find this as a cycle too; checking it here gives a clearer message.
      if (dependency == bundle.Name) {
        throw ParseError("Bundles", "\"" + bundle.Name + "\" depends on itself");
      }
      if (!by_name.contains(dependency)) {
        throw ParseError("Bundles", "\"" + bundle.Name + "\" depends on unknown \"" + dependency + "\"");
      }
    }
  }
  // Colouring depth-first walk without recursion: version data is outside input of any depth.
  enum class Mark { Unseen, Open, Done };
  // Open packages are on the current path, Done ones are fully followed. A -> B -> A meets A while
  // it is Open and fails. If A needs B and C, and both need D, the second visit finds D Done and
  // passes.
  std::map<std::string_view, Mark> marks;
  for (const BundleConfig& start : bundles) {
    // A name not seen yet is inserted here with the zero value, which is Unseen.
    if (marks[start.Name] != Mark::Unseen) {
      continue;
    }
    std::vector<std::pair<const BundleConfig*, std::size_t>> stack{{&start, 0}};
    marks[start.Name] = Mark::Open;
    while (!stack.empty()) {
      // References into the top of the stack: `next` is the dependency to follow when the walk
      // returns to this package.
      auto& [bundle, next] = stack.back();
      if (next == bundle->Dependency.size()) {
        marks[bundle->Name] = Mark::Done;
        stack.pop_back();
        continue;
      }
      // Advances before the child is pushed, since the push may move the stack's storage and leave
      // `bundle` and `next` dangling. The lookup cannot fail, as unknown names were refused above.
      const BundleConfig* child = by_name.at(bundle->Dependency[next++]);
      Mark& mark = marks[child->Name];
      if (mark == Mark::Open) {
        throw ParseError("Bundles", "dependency cycle through \"" + child->Name + "\"");
      }
      if (mark == Mark::Unseen) {
        mark = Mark::Open;
        stack.emplace_back(child, 0);
      }
    }
  }
}

VersionConfiguration Read(const Json& document) {
  if (!document.is_object()) {
    throw ParseError("(document)", "is not a JSON object");
  }
  VersionConfiguration data;
  data.VersionNum = ReadInteger<std::int32_t>(Required(document, "VersionNum", ""), "VersionNum", 0,
                                              std::numeric_limits<std::int32_t>::max());
  data.BundleRelativePath = ReadText(Required(document, "BundleRelativePath", ""), "BundleRelativePath");
  if (!ContentPackageNames::IsValidRelativePath(data.BundleRelativePath)) {
    throw ParseError("BundleRelativePath", "is not a plain relative folder");
  }
  data.NeedFixBundles = ReadBool(document, "NeedFixBundles", "");
  const Json& bundles = Required(document, "Bundles", "");
  if (!bundles.is_array()) {
    throw ParseError("Bundles", "is not an array");
  }
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    data.Bundles.push_back(ReadBundle(bundles[i], "Bundles[" + std::to_string(i) + "]."));
  }
  // Runs once all bundles are read, because a bundle may depend on one listed after it.
  CheckDependencies(data.Bundles);
  return data;
}

}  // namespace

std::optional<VersionConfiguration> VersionConfiguration::Parse(std::string_view bytes,
                                                                std::string_view origin) {
  // Tested before anything else, so oversized data is neither searched nor parsed.
  if (bytes.size() > kMaxBytes) {
    platform::Log::Error("version data ", origin, ": larger than ", kMaxBytes, " bytes; refused");
    return std::nullopt;
  }
  // The JSON parser takes a NUL as the end of its input, so whatever followed one would go
  // unnoticed.
  if (bytes.find('\0') != std::string_view::npos) {
    platform::Log::Error("version data ", origin, ": holds a NUL byte; refused");
    return std::nullopt;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
  }
  const Json document = Json::parse(bytes, nullptr, false);
  if (document.is_discarded()) {
    platform::Log::Error("version data ", origin, ": not valid JSON; refused");
    return std::nullopt;
  }
  // Besides ParseError, the JSON library's own exceptions from reading values are caught; both end
  // in the empty result below.
  try {
    return Read(document);
  } catch (const ParseError& error) {
    platform::Log::Error("version data ", origin, ": field ", error.Field(), " ", error.Problem(),
                         "; refused");
  } catch (const nlohmann::ordered_json::exception& error) {
    platform::Log::Error("version data ", origin, ": ", error.what(), "; refused");
  }
  return std::nullopt;
}

// The ordered JSON type writes keys in the order they are set here, so equal data gives equal
// text.
std::string VersionConfiguration::ToJsonText() const {
  Json bundles = Json::array();
  for (const BundleConfig& bundle : Bundles) {
    Json entry = Json::object();
    entry["CRC"] = bundle.CRC;
    entry["Dependency"] = bundle.Dependency;
    entry["Encrypted"] = bundle.Encrypted;
    entry["MD5"] = bundle.MD5;
    entry["Name"] = bundle.Name;
    entry["Size"] = bundle.Size;
    bundles.push_back(std::move(entry));
  }
  Json document = Json::object();
  document["VersionNum"] = VersionNum;
  document["BundleRelativePath"] = BundleRelativePath;
  document["NeedFixBundles"] = NeedFixBundles;
  document["Bundles"] = std::move(bundles);
  return document.dump(2) + "\n";
}

// Takes the remote version number and the remote entries; BundleRelativePath and NeedFixBundles
// stay local. Local A and B merged with remote B and C give A unchanged, B with the remote values
// in its old place, and C at the end.
void VersionConfiguration::Merge(const VersionConfiguration& remote) {
  VersionNum = remote.VersionNum;
  for (const BundleConfig& incoming : remote.Bundles) {
    // Searched anew for each entry, as push_back may invalidate earlier iterators.
    const auto local = std::find_if(Bundles.begin(), Bundles.end(),
                                    [&](const BundleConfig& bundle) { return bundle.Name == incoming.Name; });
    if (local == Bundles.end()) {
      Bundles.push_back(incoming);
      continue;
    }
    local->Dependency = incoming.Dependency;
    local->Encrypted = incoming.Encrypted;
    local->Size = incoming.Size;
    local->CRC = incoming.CRC;
    local->MD5 = incoming.MD5;
  }
}

// The pointer leads into Bundles, so a Merge that appends a package can leave it dangling. Null
// means the name is not listed.
const BundleConfig* VersionConfiguration::Find(std::string_view name) const {
  const auto found = std::find_if(Bundles.begin(), Bundles.end(),
                                  [name](const BundleConfig& bundle) { return bundle.Name == name; });
  return found == Bundles.end() ? nullptr : &*found;
}

}  // namespace escape
