#include "PatchServer.h"

#include <httplib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "startup/package/ContentPackageNames.h"

namespace escape {
namespace {

bool IsPlainSegment(const std::string& segment) {
  if (segment.empty() || segment == "." || segment == "..") {
    return false;
  }
  return std::all_of(segment.begin(), segment.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

}  // namespace

std::optional<std::filesystem::path> PatchServer::Resolve(const std::filesystem::path& folder,
                                                          const std::string& path) {
  if (!path.starts_with('/')) {
    return std::nullopt;
  }
  std::filesystem::path file = folder;
  std::stringstream segments(path.substr(1));
  std::string segment;
  while (std::getline(segments, segment, '/')) {
    if (!IsPlainSegment(segment)) {
      return std::nullopt;
    }
    file /= segment;
  }
  std::error_code error;
  if (!ContentPackageNames::IsContained(folder, file) || !std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  return file;
}

PatchServer::PatchServer(std::filesystem::path folder, int port)
    : folder_(std::move(folder)), server_(std::make_unique<httplib::Server>()) {
  server_->set_keep_alive_timeout(1);
  // Files go out at once: with Nagle on, each waited for the client's delayed acknowledgement (about 40 ms),
  // longer than the game's download timeout lasts in frames that draw nothing new.
  server_->set_tcp_nodelay(true);
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    const auto file = Resolve(folder_, request.path);
    std::ifstream stream;
    if (file) {
      stream.open(*file, std::ios::binary);
    }
    if (!stream) {
      response.status = 404;
      response.set_content("not found\n", "text/plain");
      return;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    response.set_content(content.str(), "application/octet-stream");
  };
  server_->Get(".*", serve);
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else if (server_->bind_to_port("127.0.0.1", port)) {
    port_ = port;
  }
  if (port_ <= 0) {
    throw std::runtime_error("patch server: cannot listen on 127.0.0.1");
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the accept loop has started would be lost and the join would never return.
  while (!server_->is_running()) {
    std::this_thread::yield();
  }
}

PatchServer::~PatchServer() {
  server_->stop();
  thread_.join();
}

std::string PatchServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

}  // namespace escape
