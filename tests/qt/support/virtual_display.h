#pragma once
// An X server of a test's own on a free display number, for what needs a real X connection: the
// desktop's work area, a display that goes away.

#include <QProcess>
#include <QString>

namespace brelquin::test {

class VirtualDisplay {
  public:
    VirtualDisplay();  // name() is empty when Xvfb did not start
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const QString& name() const { return name_; }
    qint64 processId() const { return server_.processId(); }

    // Announces the work area as a desktop's window manager does: _NET_WORKAREA on the root
    // window, and in _NET_SUPPORTED that it keeps it.
    bool setWorkArea(int left, int top, int width, int height) const;

  private:
    bool setRootProperty(const QString& name, const QString& format, const QString& value) const;

    QProcess server_;
    QString name_;
};

}  // namespace brelquin::test
