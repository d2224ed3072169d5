; The Windows setup of Trivane: one script for both targets. tools/package.sh
; builds it from the package folder it has just made:
;   makensis -DVERSION=<version> -DSYSTEM=win64|win32 -DPACKAGE=<package folder>
;            -DICON=<program icon> -DOUTFILE=<setup program> installer/Trivane.nsi
; It installs per machine, as an administrator; /S installs silently. The
; uninstaller is "Uninstall.exe" in the program folder; "Uninstall.exe /S
; _?=<program folder>" uninstalls silently and can be waited for.
;
; The setup owns the program files, the extension's class, the Mouse handler
; key, the Start-menu shortcuts, the Apps & features entry and the samples it
; copied. Registration (DllRegisterServer, run through regsvr32) owns the file
; types, the Run value, the control-panel item with its links.xml and the
; Kelmora keys, and unregistration removes them.

!macro RequireDefine Name
  !ifndef ${Name}
    !error "Give ${Name} with -D${Name}=...: see tools/package.sh"
  !endif
!macroend
!insertmacro RequireDefine VERSION
!insertmacro RequireDefine SYSTEM
!insertmacro RequireDefine PACKAGE
!insertmacro RequireDefine ICON
!insertmacro RequireDefine OUTFILE

; The 64-bit setup writes the 64-bit registry view, which 64-bit Explorer and
; its Mouse settings read; the 32-bit one the 32-bit view.
!if "${SYSTEM}" == "win64"
  Target amd64-unicode
  !define PROGRAM_FILES "$PROGRAMFILES64"
!else if "${SYSTEM}" == "win32"
  Target x86-unicode
  !define PROGRAM_FILES "$PROGRAMFILES"
!else
  !error "SYSTEM is win64 or win32"
!endif

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh
!include x64.nsh

!define CONTROL_PANEL "Trivane Control Panel.exe"
!define EDITOR "Trivane Theme Editor.exe"
; CLSID_TrivaneShellExt of cpl/CplGuids.h.
!define EXTENSION_CLASS "{43A27E78-5C7A-4C52-99E5-D8309C61D6A3}"
!define CLASS_KEY "Software\Classes\CLSID\${EXTENSION_CLASS}"
!define MOUSE_HANDLER_KEY "SOFTWARE\Microsoft\Windows\CurrentVersion\Controls Folder\Mouse\shellex\PropertySheetHandlers\Trivane"
!define APPS_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Trivane"
!define EDITOR_KEY "Software\Trivane Theme Editor"
; The common Themes and Sounds folders (shell context "all"), as the theme
; library computes them.
!define LIBRARY "$DOCUMENTS\Kelmora\Trivane"
; The current theme's folder of the user who runs the setup (context "current").
!define USER_STATE "$LOCALAPPDATA\Kelmora\Trivane"
; The samples the setup copied, each with its size and time then.
!define SAMPLES_RECORD "$INSTDIR\InstalledSamples.ini"

!define SYNCHRONIZE 0x00100000
!define TOKEN_QUERY 0x0008
!define TOKEN_ELEVATION_TYPE 18
!define TOKEN_ELEVATION_TYPE_FULL 2
!define ENGINE_STOP_MS 30000
!define ERROR_ELEVATION_REQUIRED 740

Name "Trivane"
OutFile "${OUTFILE}"
InstallDir "${PROGRAM_FILES}\Trivane"
InstallDirRegKey HKLM "${APPS_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "Trivane ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey ProductName "Trivane"
VIAddVersionKey CompanyName "Kelmora"
VIAddVersionKey FileDescription "Trivane ${VERSION} setup (${SYSTEM})"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "Kelmora"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "This installs Trivane ${VERSION} for every user of this computer: the pointer engine, the control panel, the theme editor, a Trivane page in the Mouse settings, and sample themes and sounds.$\r$\n$\r$\nA Trivane that is running is stopped while its files are replaced, and started again afterwards. Your themes, sounds and settings stay as they are.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start the Trivane Control Panel"
!define MUI_FINISHPAGE_RUN_FUNCTION StartControlPanel
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The program folder's files: what the zip holds but its samples.
!macro ProductFiles Verb
  !insertmacro ${Verb} "" "Trivane.exe"
  !insertmacro ${Verb} "" "${CONTROL_PANEL}"
  !insertmacro ${Verb} "" "${EDITOR}"
  !insertmacro ${Verb} "" "TrivaneCpl.dll"
  !insertmacro ${Verb} "" "Pvlt0.dll"
  !insertmacro ${Verb} "" "unzip32.dll"
  !insertmacro ${Verb} "" "README.txt"
  !insertmacro ${Verb} "lang\1033" "ui.txt"
!macroend

!macro InstallProductFile Folder Name
  !if "${Folder}" == ""
    SetOutPath "$INSTDIR"
    File "${PACKAGE}/${Name}"
  !else
    SetOutPath "$INSTDIR\${Folder}"
    File "${PACKAGE}/${Folder}/${Name}"
  !endif
!macroend

!macro RemoveProductFile Folder Name
  !if "${Folder}" == ""
    Delete "$INSTDIR\${Name}"
  !else
    Delete "$INSTDIR\${Folder}\${Name}"
  !endif
!macroend

; The samples of the zip's Samples folder, each with the library folder it
; belongs in.
!macro Samples Verb
  !insertmacro ${Verb} "Themes" "Default.Trivane"
  !insertmacro ${Verb} "Themes" "Ripples.Trivane"
  !insertmacro ${Verb} "Themes" "Dots.Trivane"
  !insertmacro ${Verb} "Sounds" "Click.wav"
  !insertmacro ${Verb} "Sounds" "Pop.wav"
!macroend

; A sample goes in only where no file of its name lies, and is recorded.
!macro InstallSample Folder Name
  ${IfNot} ${FileExists} "${LIBRARY}\${Folder}\${Name}"
    SetOutPath "${LIBRARY}\${Folder}"
    File "${PACKAGE}/Samples/${Name}"
    Push "${LIBRARY}\${Folder}\${Name}"
    Call FileStamp
    Pop $0
    WriteINIStr "${SAMPLES_RECORD}" "Samples" "${Folder}\${Name}" "$0"
  ${EndIf}
!macroend

; A recorded sample goes out only while it is as the setup copied it; one the
; user changed stays.
!macro RemoveSample Folder Name
  ReadINIStr $0 "${SAMPLES_RECORD}" "Samples" "${Folder}\${Name}"
  Push "${LIBRARY}\${Folder}\${Name}"
  Call un.FileStamp
  Pop $1
  ${If} "$0" != ""
  ${AndIf} "$0" == "$1"
    Delete "${LIBRARY}\${Folder}\${Name}"
  ${EndIf}
!macroend

; The functions both the setup and the uninstaller call.
!macro SharedFunctions un

Function ${un}RequireAdministrator
  UserInfo::GetAccountType
  Pop $0
  ${If} "$0" != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "Trivane is installed for every user of this computer: run this as an administrator." /SD IDOK
    SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
    Quit
  ${EndIf}
FunctionEnd

; Ends this session's engine the way the control panel's Apply with no theme
; does: WM_TRV_SHUTDOWN to its window "Pavolt", upon which it gives the
; pointers back and exits. Waits for its process, so its files are free.
Function ${un}StopEngine
  FindWindow $0 "Pavolt"
  ${If} "$0" == "0"
    Return
  ${EndIf}
  System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1)'
  System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2'
  System::Call 'user32::RegisterWindowMessageW(w "WM_TRV_SHUTDOWN") i .r3'
  System::Call 'user32::PostMessageW(p r0, i r3, p 0, p 0)'
  ${If} "$2" != "0"
    System::Call 'kernel32::WaitForSingleObject(p r2, i ${ENGINE_STOP_MS})'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  DetailPrint "Stopped Trivane.exe; the pointers are the system's again."
FunctionEnd

; A file's size and last-write time as one text ("" when it cannot be read):
; the path on the stack in, the text out.
Function ${un}FileStamp
  Exch $0
  Push $1
  Push $2
  Push $3
  ClearErrors
  FileOpen $1 "$0" r
  ${If} ${Errors}
    StrCpy $0 ""
  ${Else}
    FileSeek $1 0 END $2
    FileClose $1
    GetFileTime "$0" $1 $3
    StrCpy $0 "$2 $1 $3"
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

!macroend
!insertmacro SharedFunctions ""
!insertmacro SharedFunctions "un."

Function .onInit
  SetShellVarContext all
  !if "${SYSTEM}" == "win64"
    SetRegView 64
  !else
    Call WarnOf64BitWindows
  !endif
  Call RequireAdministrator
FunctionEnd

Function un.onInit
  SetShellVarContext all
  !if "${SYSTEM}" == "win64"
    SetRegView 64
  !endif
  Call un.RequireAdministrator
FunctionEnd

!if "${SYSTEM}" == "win32"
; 64-bit Windows shows its Mouse settings in 64-bit Explorer, which loads only
; a 64-bit TrivaneCpl.dll. The user may still want the 32-bit programs.
Function WarnOf64BitWindows
  ${If} ${RunningX64}
    MessageBox MB_YESNO|MB_ICONEXCLAMATION "This is the setup of 32-bit Trivane, and this Windows is 64-bit.$\r$\n$\r$\nThe Trivane page in the Mouse settings of 64-bit Windows comes only with the 64-bit setup, Trivane-${VERSION}-win64-setup.exe. With this one, the control panel, the engine and the editor work, but the Mouse settings show no Trivane page.$\r$\n$\r$\nInstall the 32-bit Trivane anyway?" /SD IDYES IDYES goOn
    Abort
    goOn:
  ${EndIf}
FunctionEnd
!endif

; Starts a program as the user's desktop would. A setup elevated over a
; limited token (UAC) asks the user's shell to start it, so that it runs
; unelevated and the user's own programs can reach its windows.
Function StartAsUser
  Exch $0
  Push $1
  Push $2
  Push $3
  StrCpy $2 0
  System::Call 'kernel32::GetCurrentProcess() p .r1'
  System::Call 'advapi32::OpenProcessToken(p r1, i ${TOKEN_QUERY}, *p .r1) i .r3'
  ${If} "$3" != "0"
    System::Call 'advapi32::GetTokenInformation(p r1, i ${TOKEN_ELEVATION_TYPE}, *i .r2, i 4, *i .r3)'
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
  ${If} "$2" == "${TOKEN_ELEVATION_TYPE_FULL}"
    Exec '"$WINDIR\explorer.exe" "$0"'
  ${Else}
    Exec '"$0"'
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

Function StartControlPanel
  Push "$INSTDIR\${CONTROL_PANEL}"
  Call StartAsUser
FunctionEnd

Function WriteAppsEntry
  WriteRegStr HKLM "${APPS_KEY}" "DisplayName" "Trivane"
  WriteRegStr HKLM "${APPS_KEY}" "Publisher" "Kelmora"
  WriteRegStr HKLM "${APPS_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${APPS_KEY}" "DisplayIcon" "$INSTDIR\${CONTROL_PANEL},0"
  WriteRegStr HKLM "${APPS_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${APPS_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${APPS_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${APPS_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${APPS_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${APPS_KEY}" "EstimatedSize" $0
FunctionEnd

; The extension's class and its entry among the Mouse dialog's handlers,
; which registration leaves to the setup.
Function WriteExtensionKeys
  WriteRegStr HKLM "${CLASS_KEY}" "" "Trivane"
  WriteRegStr HKLM "${CLASS_KEY}\InprocServer32" "" "$INSTDIR\TrivaneCpl.dll"
  WriteRegStr HKLM "${CLASS_KEY}\InprocServer32" "ThreadingModel" "Apartment"
  WriteRegStr HKLM "${MOUSE_HANDLER_KEY}" "" "${EXTENSION_CLASS}"
FunctionEnd

; The rest of the registration, by the library itself; without it the setup
; fails, and the uninstaller removes what is there.
Function RegisterLibrary
  ClearErrors
  StrCpy $0 ""
  ExecWait '"$SYSDIR\regsvr32.exe" /s "$INSTDIR\TrivaneCpl.dll"' $0
  ${If} ${Errors}
  ${OrIf} "$0" != "0"
    MessageBox MB_OK|MB_ICONSTOP "TrivaneCpl.dll could not be registered (regsvr32 ended with '$0'): the Mouse settings page and the theme file types are missing. Run the setup again, or uninstall Trivane." /SD IDOK
    Abort "TrivaneCpl.dll could not be registered."
  ${EndIf}
FunctionEnd

Function CreateShortcuts
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Trivane Control Panel.lnk" "$INSTDIR\${CONTROL_PANEL}"
  CreateShortcut "$SMPROGRAMS\Trivane Theme Editor.lnk" "$INSTDIR\${EDITOR}"
FunctionEnd

; Over an installation whose engine ran, it runs again.
Function StartEngineForCurrentTheme
  SetShellVarContext current
  ${If} ${FileExists} "${USER_STATE}\CurrentTheme.Trivane"
    Push "$INSTDIR\Trivane.exe"
    Call StartAsUser
    DetailPrint "Started Trivane.exe with the current theme."
  ${EndIf}
  SetShellVarContext all
FunctionEnd

Section "Trivane"
  Call StopEngine
  !insertmacro ProductFiles InstallProductFile
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  Call WriteAppsEntry
  Call WriteExtensionKeys
  Call RegisterLibrary
  !insertmacro Samples InstallSample
  Call CreateShortcuts
  Call StartEngineForCurrentTheme
SectionEnd

Function un.UnregisterLibrary
  ClearErrors
  StrCpy $0 ""
  ExecWait '"$SYSDIR\regsvr32.exe" /u /s "$INSTDIR\TrivaneCpl.dll"' $0
  ${If} ${Errors}
  ${OrIf} "$0" != "0"
    DetailPrint "TrivaneCpl.dll could not be unregistered (regsvr32 ended with '$0')."
  ${EndIf}
FunctionEnd

; What the product made for the user who uninstalls: the current theme, the
; library's Preview cache, the editor's recent files, and the Kelmora keys and
; folders once empty. Every other file of the library is the users' own.
Function un.RemoveUserState
  SetShellVarContext current
  Delete "${USER_STATE}\CurrentTheme.Trivane"
  RMDir "${USER_STATE}"
  RMDir "$LOCALAPPDATA\Kelmora"
  SetShellVarContext all
  RMDir /r "${LIBRARY}\Themes\Preview"
  RMDir "${LIBRARY}\Themes"
  RMDir "${LIBRARY}\Sounds"
  RMDir "${LIBRARY}"
  RMDir "$DOCUMENTS\Kelmora"
  DeleteRegKey HKCU "${EDITOR_KEY}\Trivane Theme Editor\Recent File List"
  DeleteRegKey /ifempty HKCU "${EDITOR_KEY}\Trivane Theme Editor"
  DeleteRegKey /ifempty HKCU "${EDITOR_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Kelmora"
  DeleteRegKey /ifempty HKLM "Software\Kelmora"
FunctionEnd

Section "Uninstall"
  Call un.StopEngine
  Call un.UnregisterLibrary
  DeleteRegKey HKLM "${CLASS_KEY}"
  DeleteRegKey HKLM "${MOUSE_HANDLER_KEY}"
  !insertmacro Samples RemoveSample
  Call un.RemoveUserState
  Delete "$SMPROGRAMS\Trivane Control Panel.lnk"
  Delete "$SMPROGRAMS\Trivane Theme Editor.lnk"
  !insertmacro ProductFiles RemoveProductFile
  Delete "${SAMPLES_RECORD}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR\lang\1033"
  RMDir "$INSTDIR\lang"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${APPS_KEY}"
SectionEnd
