; The Windows installer of Brelquin: one user's install, without administrator rights, of
; brelquin.exe with a Start-menu entry and an uninstaller. Made by scripts/windows-package:
;   makensis -INPUTCHARSET UTF8 -DEXE=... -DLICENCE=... -DART=... -DOUTFILE=... -DROOT=... \
;       -DVERSION=a.b.c.d brelquin.nsi
; ART is the folder of header.bmp and wizard.bmp (resources/make_installer_art.py), LICENCE the
; licence text installed beside the program.

Unicode true
; brelquin.exe is a 64-bit program, so the installer is one too (and runs under wine64 alone).
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma
RequestExecutionLevel user

!ifndef EXE | LICENCE | ART | OUTFILE | ROOT | VERSION
    !error "Give -DEXE=brelquin.exe -DLICENCE=LICENSE.txt -DART=folder -DOUTFILE=setup.exe -DROOT=source folder -DVERSION=a.b.c.d"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brelquin"

Name "Brelquin"
OutFile "${OUTFILE}"
; Per user: the folder that Windows itself proposes for programs installed without elevation.
InstallDir "$LOCALAPPDATA\Programs\Brelquin"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "Brelquin ${VERSION}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ROOT}/resources/brelquin.ico"
!define MUI_UNICON "${ROOT}/resources/brelquin.ico"
; The program's own artwork in place of the stock pictures: its icon at the right of each page's
; header and on the side of the finish page.
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${ART}/header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${ART}/header.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ART}/wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${ART}/wizard.bmp"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\brelquin.exe"

; Each page of the Modern UI gives the window the subtitle " ", which leaves the title with a
; trailing space ("Brelquin Setup "); every page sets the plain title again when it shows.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowTitle
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowTitle
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowTitle
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the user's language when it is one of these, and the first one otherwise.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString ShortcutDescription ${LANG_ENGLISH} "Renumber a batch of files"
LangString ShortcutDescription ${LANG_SIMPCHINESE} "文件编号整理"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "Brelquin"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "Brelquin 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "Brelquin"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "Brelquin 开发组"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "OriginalFilename" "brelquin-${VERSION}-setup.exe"

Function ShowTitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd

Function un.ShowTitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=brelquin.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Brelquin.lnk" "$INSTDIR\brelquin.exe" "" \
        "$INSTDIR\brelquin.exe" 0 SW_SHOWNORMAL "" "$(ShortcutDescription)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Brelquin"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brelquin.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Brelquin"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there goes: the folder itself only when nothing else is left in it.
Section "Uninstall"
    Delete "$SMPROGRAMS\Brelquin.lnk"
    Delete "$INSTDIR\brelquin.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
