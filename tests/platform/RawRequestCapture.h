/*
 * Runs a one-shot HTTP server on a background thread, so a test can compare the bytes a client
 * really sent. The constructor has the socket listening before it returns, the test sends its
 * request to Url(), and Request() is read after the answer has arrived.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace platform::testing {

// Accepts one connection on 127.0.0.1, keeps the request exactly as it came over the wire (head and the body
// of a Content-Length request) and answers 200 "ok". The text is complete once the client has its answer.
class RawRequestCapture {
 public:
  RawRequestCapture() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener_, 1);
    // The bind used port 0 from the zeroed address, so the system picked a free port, which is
    // read back here for Url().
    socklen_t size = sizeof(address);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // The thread starts last because Serve() needs the listening socket.
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawRequestCapture() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown wakes an accept() that no client ever reached, on Linux, so the join can
    // return. The socket is closed only after the thread has stopped using it.
    thread_.join();
    ::close(listener_);
  }
  RawRequestCapture(const RawRequestCapture&) = delete;
  RawRequestCapture& operator=(const RawRequestCapture&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  const std::string& Request() const { return request_; }

 private:
  void Serve() {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) {
      return;
    }
    char buffer[4096];
    while (!IsComplete()) {
      const ssize_t count = ::read(connection, buffer, sizeof(buffer));
      if (count <= 0) {
        break;
      }
      request_.append(buffer, static_cast<std::size_t>(count));
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    static_cast<void>(::write(connection, answer.data(), answer.size()));
    ::close(connection);
  }

  bool IsComplete() const {
    const auto head_end = request_.find("\r\n\r\n");
    if (head_end == std::string::npos) {
      return false;
    }
    const auto length_at = request_.find("Content-Length: ");
    // A match beyond the head belongs to the body and says nothing about its length.
    if (length_at == std::string::npos || length_at > head_end) {
      return true;
    }
    // 16 is the length of "Content-Length: ", and stoul stops at the line end. With the head
    // ending at 60 and a length of 5, the request is complete at 60 + 4 + 5 = 69 bytes.
    const auto length = std::stoul(request_.substr(length_at + 16));
    return request_.size() >= head_end + 4 + length;
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string request_;
};

}  // namespace platform::testing
