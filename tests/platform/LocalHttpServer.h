#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform::testing {

// A cpp-httplib server on 127.0.0.1 at a port the system picks, serving from its own thread; plain HTTP, or
// HTTPS with a certificate and key. Handlers that must hold their answer wait at the gate until the test
// opens it (the destructor opens it too).
class LocalHttpServer {
 public:
  LocalHttpServer() : LocalHttpServer(std::make_unique<httplib::Server>(), "http") {}
  LocalHttpServer(const std::string& certificate_file, const std::string& key_file)
      : LocalHttpServer(std::make_unique<httplib::SSLServer>(certificate_file.c_str(), key_file.c_str()),
                        "https") {}
  ~LocalHttpServer() {
    OpenGate();
    server_->stop();
    thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  httplib::Server& Server() { return *server_; }
  int Port() const { return port_; }
  std::string Url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  void WaitAtGate() {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return gate_open_; });
  }
  void OpenGate() {
    std::lock_guard lock(mutex_);
    gate_open_ = true;
    changed_.notify_all();
  }
  bool HasReachedGate() {
    std::lock_guard lock(mutex_);
    return waiting_ > 0;
  }

 private:
  LocalHttpServer(std::unique_ptr<httplib::Server> server, std::string scheme)
      : server_(std::move(server)), scheme_(std::move(scheme)) {
    server_->set_keep_alive_timeout(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    // The socket listens from here on, so requests queue even before the accept loop runs.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop has started would be lost and the join would never return.
    while (port_ > 0 && !server_->is_running()) {
      std::this_thread::yield();
    }
  }

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool gate_open_ = false;
  int waiting_ = 0;
};

}  // namespace platform::testing
