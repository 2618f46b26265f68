#pragma once
// Holds a logout, a shutdown and a sleep off while it lives, with the reason the system shows
// beside the program's name: the desktop's inhibitor on the session bus (the session manager's,
// or the portal's where no session manager answers) and logind's on the system bus. Each is taken
// where its bus and service exist; where none does, nothing changes. A bus that does not answer
// costs at most a short wait at the start, never a hang. The system drops what is left when the
// process ends, however it ends.

#include <QDBusUnixFileDescriptor>
#include <QString>
#include <optional>

class QWindow;

namespace brelquin {

class SessionEndHold {
  public:
    // `window` (may be null) is the one the session manager names as the reason's owner.
    explicit SessionEndHold(const QWindow* window);
    ~SessionEndHold();
    SessionEndHold(const SessionEndHold&) = delete;
    SessionEndHold& operator=(const SessionEndHold&) = delete;

    // Whether a hold lives now: the X session manager's save-yourself is answered by it.
    static bool active();

  private:
    std::optional<unsigned> sessionManagerCookie_;
    QString portalRequest_;               // the portal's request object; empty when none
    QDBusUnixFileDescriptor logindHold_;  // closing the last copy releases it
};

// Answers the X session manager's save-yourself from now on: a cancel while a hold lives and the
// session manager lets the program interact, agreement at any other time.
void answerSaveYourself();

}  // namespace brelquin
