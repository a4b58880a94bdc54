/*
 * Runs a small blocking server on a background thread. The constructor opens the listener and
 * learns its port before the thread starts, so port and Url can be used at once. Serve then takes
 * one connection at a time, lets Answer read the request and send the chosen reply, and closes it.
 * Replies that hold their connection keep later clients waiting in the queue until the server
 * stops. The two threads share only the stop flag and the connection count as changing state, and
 * both are atomic.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// A one-reply-kind HTTP server on 127.0.0.1 and an ephemeral port, for the
// web request tests. It serves every connection the same way, runs on its own
// thread and stops by itself after `lifetime`, or when destroyed.
class LoopbackServer {
 public:
  enum class Reply {
    Silence,               // reads the request, never answers
    ByteASecond,           // promises a body and sends one byte a second
    Status500,             // an error status with a small body
    Html,                  // 200 with an HTML page
    Empty,                 // 200 with no body
    JsonArray,             // 200 with "[]"
    CloseMidBody,          // promises 100 bytes, sends 10, closes
    ThreeMegabytes,        // 200 with a 3 MB body and its length
    ThreeMegabytesNoSize,  // the same without a length, ended by closing
    Redirect,              // 302 to another address
    Body,                  // 200 with `body` as application/json
  };

  explicit LoopbackServer(Reply reply, std::string body = "",
                          std::chrono::milliseconds lifetime = std::chrono::milliseconds(8000))
      : reply_(reply), body_(std::move(body)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so tests running side by side do not collide;
    // getsockname below reads back which it was.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // The deadline is fixed here, so the lifetime counts from construction and not from the first
    // connection.
    const auto until = std::chrono::steady_clock::now() + lifetime;
    thread_ = std::thread([this, until] { Serve(until); });
  }
  // The order matters: the flag ends the loops, the join waits for the thread, and only then is
  // the listener closed, so the thread never polls a closed descriptor. A request head still being
  // read can delay the join by about a second.
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  // The thread holds a pointer to this object, so it must not be copied.
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path = "/doc.json") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int connections() const { return connections_; }

 private:
  bool Running(std::chrono::steady_clock::time_point until) const {
    return !stop_ && std::chrono::steady_clock::now() < until;
  }
  // One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
  // hung up into an error return; without it SIGPIPE would end the whole test program.
  void Send(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }
  // A negative length leaves out Content-Length, and the client must then read until the
  // connection closes.
  static std::string Head(const std::string& status, const std::string& type, long length) {
    std::string head = "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nConnection: close\r\n";
    if (length >= 0) head += "Content-Length: " + std::to_string(length) + "\r\n";
    return head + "\r\n";
  }
  void Hold(int fd, std::chrono::steady_clock::time_point until) {
    while (Running(until)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    (void)fd;
  }
  void Answer(int fd, std::chrono::steady_clock::time_point until) {
    // The request's head, read until its blank line (or a second).
    std::string request;
    const auto readUntil = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < readUntil) {
      pollfd p{fd, POLLIN, 0};
      // The short wait lets the loop look at its deadline again when the client sends nothing.
      if (poll(&p, 1, 50) <= 0) continue;
      char buffer[1024];
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      // The client closed or failed; the reply is still attempted with what was read.
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
    }
    switch (reply_) {
      case Reply::Silence: Hold(fd, until); break;
      case Reply::ByteASecond:
        Send(fd, Head("200 OK", "application/json", 100));
        while (Running(until)) {
          Send(fd, " ");
          // Fifty naps of 20 ms make the second, so a stop is noticed within one nap.
          for (int i = 0; i < 50 && Running(until); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        break;
      // The length of 5 must match the text that follows, as in the other replies with a fixed
      // length.
      case Reply::Status500: Send(fd, Head("500 Internal Server Error", "text/plain", 5) + "oops."); break;
      case Reply::Html: {
        const std::string page = "<html><body>maintenance</body></html>";
        Send(fd, Head("200 OK", "text/html", static_cast<long>(page.size())) + page);
        break;
      }
      case Reply::Empty: Send(fd, Head("200 OK", "application/json", 0)); break;
      case Reply::JsonArray: Send(fd, Head("200 OK", "application/json", 2) + "[]"); break;
      case Reply::CloseMidBody: Send(fd, Head("200 OK", "application/json", 100) + "{\"Enable\":"); break;
      case Reply::ThreeMegabytes:
      case Reply::ThreeMegabytesNoSize: {
        const std::string big(3 * 1024 * 1024, ' ');
        const long length = reply_ == Reply::ThreeMegabytes ? static_cast<long>(big.size()) : -1;
        Send(fd, Head("200 OK", "application/json", length) + big);
        break;
      }
      case Reply::Redirect:
        // Written out by hand because Head has no Location field. The target is this same server,
        // so a client that follows it gets another redirect and raises the connection count.
        Send(fd, "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(port_) +
                     "/elsewhere\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        break;
      case Reply::Body: Send(fd, Head("200 OK", "application/json", static_cast<long>(body_.size())) + body_); break;
    }
  }
  void Serve(std::chrono::steady_clock::time_point until) {
    while (Running(until)) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      const int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      // Counted on accept, before the reply, so a test can see a connection that is still being
      // held.
      ++connections_;
      Answer(fd, until);
      close(fd);
    }
  }

  Reply reply_;
  std::string body_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};
