; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, in Spanish. package-windows.sh makes it with:
;   makensis -DVERSION=x.y.z -DARCHIVOS=<list> -DICONO=<quilmar.ico>
;            -DLICENCIA=<LICENSE> -DSALIDA=<setup.exe> quilmar.nsi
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
; The program's own pictures (tools/dibujos-instalador.sh draws them).
!define MUI_WELCOMEFINISHPAGE_BITMAP "bienvenida.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "bienvenida.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "cabecera.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "cabecera.bmp"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "¿Seguro que quiere dejar la instalación de $(^Name)?"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quilmar.exe"

; The project's Spanish on every page: "computadora", "carpeta", "usted"
; where NSIS's own says "ordenador", "directorio", "Ud.".
!define MUI_WELCOMEPAGE_TITLE "Instalación de $(^NameDA)"
!define MUI_WELCOMEPAGE_TEXT "Este asistente instala $(^NameDA) ${VERSION} en su computadora.$\r$\n$\r$\nSi una versión anterior está instalada, la reemplaza; los estudios, los informes y las exportaciones que usted guardó se quedan donde están.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Quilmar es software libre, con la licencia GNU GPL, versión 3 o posterior."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Puede usar Quilmar para lo que quiera, copiarlo y compartirlo. Si lo reparte, con cambios o sin ellos, debe hacerlo con esta misma licencia y ofrecer su código fuente. No tiene ninguna garantía. El texto completo, en inglés, está arriba."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_PAGE_HEADER_TEXT "Licencia"
!define MUI_PAGE_HEADER_SUBTEXT "Lo que la licencia de $(^NameDA) le permite."
!insertmacro MUI_PAGE_LICENSE "${LICENCIA}"
!define MUI_PAGE_HEADER_TEXT "Para quién"
!define MUI_PAGE_HEADER_SUBTEXT "Elija para quién se instala $(^NameDA)."
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_HEADER_SUBTEXT "Elija la carpeta donde se instala $(^NameDA)."
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(^NameDA) se instala en la carpeta de abajo. Para instalarlo en otra, pulse Examinar y elija la carpeta. $_CLICK"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Carpeta de destino"
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_SUBTEXT "Espere mientras se instala $(^NameDA)."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Instalación terminada"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(^NameDA) quedó instalado."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Instalación interrumpida"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(^NameDA) no quedó instalado."
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(^NameDA) está instalado"
!define MUI_FINISHPAGE_TEXT "$(^NameDA) quedó instalado en su computadora. Está en el menú Inicio.$\r$\n$\r$\nPulse Terminar para cerrar este asistente."
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_SUBTEXT "Quita $(^NameDA) de su computadora."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Se quita $(^NameDA) de la carpeta de abajo: todo lo que el instalador puso. Los estudios, los informes y las exportaciones que usted guardó se quedan. $_CLICK"
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Se quita de:"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "Espere mientras se quita $(^NameDA)."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Desinstalación terminada"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(^NameDA) se quitó de su computadora."
; (the page before leaves these two defined)
!undef MUI_INSTFILESPAGE_ABORTHEADER_TEXT
!undef MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Desinstalación interrumpida"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(^NameDA) no se quitó del todo."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"
; NSIS's own texts that the pages above do not set.
LangString ^DirSubText ${LANG_SPANISH} "Carpeta de destino"
LangString ^UnDirSubText ${LANG_SPANISH} ""
LangString ^DirSubCaption ${LANG_SPANISH} ": Carpeta de instalación"
LangString ^UnDirSubCaption ${LANG_SPANISH} ": Carpeta de desinstalación"
LangString ^CreateFolder ${LANG_SPANISH} "Creando la carpeta: "
LangString ^OutputFolder ${LANG_SPANISH} "Carpeta de salida: "
LangString ^RemoveFolder ${LANG_SPANISH} "Quitando la carpeta: "
LangString ^LicenseSubCaption ${LANG_SPANISH} ": Licencia"
LangString ^ClickNext ${LANG_SPANISH} "Pulse Siguiente para continuar."
LangString ^ClickInstall ${LANG_SPANISH} "Pulse Instalar para empezar la instalación."
LangString ^ClickUninstall ${LANG_SPANISH} "Pulse Desinstalar para quitar el programa."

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

; The uninstaller runs from a copy of itself in the temporary folder, which
; Windows would remove only at the next restart: a command interpreter
; removes it, hidden, as soon as the copy has ended (it tries for some 20
; seconds, a second apart).
Function un.onUninstSuccess
  StrCmp $EXEDIR $INSTDIR fin
  ExecShell "" "$SYSDIR\cmd.exe" '/d /q /c for /l %i in (1,1,20) do (rmdir /s /q "$EXEDIR" 2>nul & if exist "$EXEDIR" ping -n 2 127.0.0.1)' SW_HIDE
  fin:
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
