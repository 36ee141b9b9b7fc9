; The Windows installer: per user, without administrator rights, under
; %LOCALAPPDATA%\Programs; a Start menu entry and an uninstaller. The only
; registry entry it writes is its own uninstall entry, for the user.
;   makensis -DVERSION=1.0.0 -DPROGRAMS=<folder with the .exe files>
;            -DDOCS=<folder with LICENSE.txt and README.txt> -DOUTFILE=<setup.exe>
Unicode true
; The 64-bit stub: the programs are 64-bit, and a 64-bit-only wine runs no
; 32-bit one.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Skelmar"

Name "Skelmar ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Skelmar"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Skelmar"
VIAddVersionKey "FileDescription" "Skelmar ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Skelmar Project (MIT licence)"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LicenseData "${DOCS}\LICENSE.txt"

Section "Skelmar"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}\skelmar.exe"
    File "${PROGRAMS}\skelmar-script.exe"
    File "${DOCS}\LICENSE.txt"
    File "${DOCS}\README.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Skelmar.lnk" "$INSTDIR\skelmar.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Skelmar"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Skelmar Project"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\skelmar.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Skelmar.lnk"
    Delete "$INSTDIR\skelmar.exe"
    Delete "$INSTDIR\skelmar-script.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
