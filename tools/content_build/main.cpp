#include <iostream>
#include <string_view>

#include "ContentBuild.h"
#include "platform/system/AppSettings.h"

// content_build <content folder> <output folder> <settings file>
// The package key comes from the settings file, never from the command line, so that it shows in no
// process list or build log.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: content_build <content folder> <output folder> <settings file>\n";
    return 2;
  }
  escape::ContentBuildOptions options;
  options.content_dir = argv[1];
  options.output_dir = argv[2];
  platform::AppSettingsSearch search;
  search.explicit_file = std::filesystem::path(argv[3]);
  search.shipped_file = argv[3];
  options.package_key = platform::AppSettings::Load(search).PackageKey().Reveal();
  return escape::ContentBuild::Run(options) ? 0 : 1;
}
