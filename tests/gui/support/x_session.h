// A virtual X server of the test's own, and what a user or a window manager
// does to a program's window there: find it, press a key in it, close it.
#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

namespace gui_testing {

class XSession {
 public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts the server on a free display; false if none could be started.
  bool Start(int width, int height);
  QString Display() const { return display_; }

  // The top-level window with this title, waiting up to timeoutMs; 0 if none.
  std::uint32_t WaitForWindow(const QString& title, int timeoutMs);
  // The window's rectangle on the screen.
  QRect Geometry(std::uint32_t window);
  // A key press and release, as the keyboard would send them to the window.
  bool PressKey(std::uint32_t window, std::uint32_t keysym);
  // What a window manager sends when the user clicks the close box.
  bool RequestClose(std::uint32_t window);

 private:
  struct Connection;
  QProcess server_;
  QString display_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace gui_testing
