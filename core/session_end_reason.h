#pragma once
// Why a sign-out, logout or shutdown waits: the system shows this beside the program's name while
// a rename pass holds the session end off (on Windows and in the Linux desktops' inhibitors).

namespace brelquin {

inline constexpr const char* kSessionEndWaitReason = "正在整理文件，请等待整理完成。";

}  // namespace brelquin
