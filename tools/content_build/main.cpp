#include <iostream>
#include <string_view>

#include "ContentBuild.h"
#include "platform/system/AppSettings.h"

// content_build [--patch <application version>] <content folder> <output folder> <settings file>
// With --patch the output is a patch set for that application version (serve it with patch_server).
// The package key comes from the settings file, never from the command line, so that it shows in no
// process list or build log.
int main(int argc, char** argv) {
  escape::ContentBuildOptions options;
  int first = 1;
  if (argc == 6 && std::string_view(argv[1]) == "--patch") {
    options.patch_application_version = argv[2];
    first = 3;
  } else if (argc != 4) {
    std::cerr << "usage: content_build [--patch <application version>] <content folder> <output folder> "
                 "<settings file>\n";
    return 2;
  }
  options.content_dir = argv[first];
  options.output_dir = argv[first + 1];
  platform::AppSettingsSearch search;
  search.explicit_file = std::filesystem::path(argv[first + 2]);
  search.shipped_file = argv[first + 2];
  options.package_key = platform::AppSettings::Load(search).PackageKey().Reveal();
  return escape::ContentBuild::Run(options) ? 0 : 1;
}
