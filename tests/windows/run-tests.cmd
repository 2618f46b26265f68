@echo off
rem Runs Brelquin's Windows test programs, which lie beside this file, on this Windows: nothing to
rem install. Their files go into a temporary folder of this run's own, removed at the end; one
rem line for each program, then "N passed, N failed". The exit code is 1 when a program failed.
rem GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX, when set, give each program's share of
rem its tests; the programs without GoogleTest run in the first share.
setlocal EnableExtensions
set "here=%~dp0"

:fresh
set "work=%TEMP%\brelquin-tests-%RANDOM%%RANDOM%"
if exist "%work%" goto fresh
mkdir "%work%"
if not exist "%work%\" goto no_folder
set "TEMP=%work%"
set "TMP=%work%"
pushd "%work%"

set /a passed=0, failed=0
for %%p in (@TESTS@) do call :run %%p --gtest_brief=1
if "%GTEST_SHARD_INDEX%"=="" set "first=yes"
if "%GTEST_SHARD_INDEX%"=="0" set "first=yes"
if defined first for %%p in (@PROBES@) do call :run %%p

popd
rd /s /q "%work%"
echo %passed% passed, %failed% failed
if %failed% neq 0 exit /b 1
exit /b 0

:no_folder
echo Cannot make a temporary folder in %TEMP%.
exit /b 2

:run
"%here%%1.exe" %2
if errorlevel 1 (
    set /a failed+=1
    echo FAIL  %1
) else (
    set /a passed+=1
    echo ok    %1
)
exit /b 0
