#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}  // namespace httplib

namespace escape {

// Serves the files of one folder over plain HTTP on 127.0.0.1 (GET and HEAD only), from a thread of its own:
// a patch storage for developers and tests. A path that is not plain segments of the folder, or names no
// regular file in it, answers 404; nothing outside the folder is ever read.
class PatchServer {
 public:
  // `port` 0: the system picks one. Throws std::runtime_error when it cannot listen.
  explicit PatchServer(std::filesystem::path folder, int port = 0);
  ~PatchServer();
  PatchServer(const PatchServer&) = delete;
  PatchServer& operator=(const PatchServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>": the patch host to put in the settings.
  std::string BaseUrl() const;
  // For tests that answer some paths themselves (a pre-routing handler) before the folder is served.
  httplib::Server& Server() { return *server_; }
  // Whether `path` (the request's, percent-decoded) names a file of the folder; the file when it does.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                      const std::string& path);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace escape
