; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, in Spanish. package-windows.sh makes it with:
;   makensis -DVERSION=x.y.z -DARCHIVOS=<list> -DICONO=<quilmar.ico>
;            -DSALIDA=<setup.exe> quilmar.nsi
; ARCHIVOS, written from the folder that installs (the program, its
; libraries and pictures), defines
; INSTALAR_ARCHIVOS and QUITAR_ARCHIVOS, so that the uninstaller removes
; exactly what was installed and nothing a user put beside it.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NOMBRE "Quilmar"
!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilmar"
!define TIPO_ESTUDIO "Quilmar.Estudio"

Name "${NOMBRE}"
OutFile "${SALIDA}"
BrandingText "${NOMBRE} ${VERSION}"

; Installed for all users in Program Files by an administrator; for the
; current user alone, in the user's own programs folder, by anyone else.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOMBRE}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CLAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CLAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Elija si instala $(^NameDA) para todos los usuarios de esta computadora o solo para usted. $(^ClickNext)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "Para todos los usuarios de esta computadora"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Solo para mí"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Su cuenta no tiene permiso para instalar $(^Name) para todos los usuarios de esta computadora."
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quilmar.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "${NOMBRE}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalador de ${NOMBRE}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "GPL-3.0-or-later"

!include "${ARCHIVOS}"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
  !insertmacro INSTALAR_ARCHIVOS
  WriteUninstaller "$INSTDIR\desinstalar.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${NOMBRE}.lnk" "$INSTDIR\quilmar.exe"

  ; A double click on a study file opens it with the program.
  WriteRegStr SHCTX "Software\Classes\.quilmar" "" "${TIPO_ESTUDIO}"
  WriteRegStr SHCTX "Software\Classes\.quilmar" "Content Type" "application/x-quilmar-estudio"
  WriteRegStr SHCTX "Software\Classes\${TIPO_ESTUDIO}" "" "Estudio de Quilmar"
  WriteRegStr SHCTX "Software\Classes\${TIPO_ESTUDIO}\DefaultIcon" "" "$INSTDIR\quilmar.exe,0"
  WriteRegStr SHCTX "Software\Classes\${TIPO_ESTUDIO}\shell\open\command" "" '"$INSTDIR\quilmar.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayName" "${NOMBRE}"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\quilmar.exe,0"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "Publisher" "${NOMBRE}"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\desinstalar.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NOMBRE}.lnk"
  ; The study files go back to no program unless another took them over.
  ReadRegStr $0 SHCTX "Software\Classes\.quilmar" ""
  StrCmp $0 "${TIPO_ESTUDIO}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.quilmar"
  DeleteRegKey SHCTX "Software\Classes\${TIPO_ESTUDIO}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${CLAVE_DESINSTALAR}"

  !insertmacro QUITAR_ARCHIVOS
  Delete "$INSTDIR\desinstalar.exe"
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"
SectionEnd
