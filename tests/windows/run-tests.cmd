@echo off
rem Runs Brelquin's Windows test programs, which lie beside this file, on this Windows: nothing to
rem install. Their files go into a temporary folder of this run's own, removed at the end; one
rem line for each program, then "N passed, N failed". A program passes only with exit code 0: a
rem crash (0xC0000005), a program that cannot load (0xC0000135) and -1 are negative codes. The exit
rem code is 1 when a program failed. GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX, when
rem set, give each program's share of its tests; the programs without GoogleTest run in the first
rem share. Started from Explorer, it waits for a key at the end so that its window stays readable;
rem /nopause leaves that out.
setlocal EnableExtensions
set "here=%~dp0"
rem Explorer starts it as cmd /c "...": a Command Prompt's own line has no /c.
set "wait="
setlocal EnableDelayedExpansion
set "line=!CMDCMDLINE!"
if defined line if /i not "!line:/c=!"=="!line!" if /i not "%~1"=="/nopause" set "wait=yes"
endlocal & set "wait=%wait%"

echo Leave the mouse and the keyboard alone until the end: the window tests press keys and click.

:fresh
set "work=%TEMP%\brelquin-tests-%RANDOM%%RANDOM%"
if exist "%work%" goto fresh
mkdir "%work%"
if not exist "%work%\" goto no_folder
set "TEMP=%work%"
set "TMP=%work%"
pushd "%work%"

set /a passed=0, failed=0
for %%p in (@TESTS@) do call :run %%p "--gtest_brief=1"
if "%GTEST_SHARD_INDEX%"=="" set "first=yes"
if "%GTEST_SHARD_INDEX%"=="0" set "first=yes"
if defined first for %%p in (@PROBES@) do call :run %%p

popd
rd /s /q "%work%"
echo %passed% passed, %failed% failed
set "code=0"
if %failed% neq 0 set "code=1"
if defined wait pause
exit /b %code%

:no_folder
echo Cannot make a temporary folder in %TEMP%.
if defined wait pause
exit /b 2

:run
"%here%%~1.exe" %~2
set "code=%errorlevel%"
if "%code%"=="0" (
    set /a passed+=1
    echo ok    %1
) else (
    set /a failed+=1
    echo FAIL  %1, exit code %code%
)
exit /b 0
