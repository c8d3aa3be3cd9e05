; The Kemaris installer, made by packaging/windows/CMakeLists.txt (target
; kemaris_setup) with these defined: VERSION, VERSION4 (a.b.c.d), MAKER,
; ICON, BUILD (where files.nsh and unfiles.nsh lie), OUTFILE, SETTINGS_KEY,
; APP_ID.
;
; It installs for everyone (Program Files, needs an administrator) or for the
; person alone (their own AppData\Local, no administrator), as they choose,
; with a Start-menu entry and an entry in Apps & features; on the command
; line /AllUsers or /CurrentUser chooses, and /S installs without asking.
; It speaks the program's languages, the one of Windows first. While the
; program runs (its single-copy mutex, APP_ID, is there) it installs nothing:
; it asks the person to close it, and without questions (/S) it ends with
; status 2. The uninstaller removes every file it installed, the entries,
; and (if the person asks) the settings.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Kemaris"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${MAKER}"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${MAKER}"

; Per machine or per user: NSIS's MultiUser pages and switches. The choice is
; kept in the uninstall key, so the uninstaller removes from the same place.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The program is started as the person signed in, never as the
; administrator a machine-wide install runs as (its settings would land in
; the administrator's registry): by Explorer, which runs as them.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsThePerson
; The language chosen is the uninstaller's too.
!define MUI_LANGDLL_REGISTRY_ROOT SHCTX
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Arabic"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_RESERVEFILE_LANGDLL

; The installer's own texts in each language.
LangString Needs64Bit ${LANG_ENGLISH} "${PRODUCT} needs 64-bit Windows."
LangString Needs64Bit ${LANG_ARABIC} "يحتاج ${PRODUCT} إلى نظام Windows بإصدار 64 بت."
LangString Needs64Bit ${LANG_FRENCH} "${PRODUCT} nécessite Windows 64 bits."
LangString Needs64Bit ${LANG_GERMAN} "${PRODUCT} erfordert ein 64-Bit-Windows."
LangString Needs64Bit ${LANG_SPANISH} "${PRODUCT} necesita Windows de 64 bits."
LangString Needs64Bit ${LANG_PORTUGUESEBR} "O ${PRODUCT} requer o Windows de 64 bits."
LangString RemoveSettings ${LANG_ENGLISH} "Also remove your ${PRODUCT} settings?"
LangString RemoveSettings ${LANG_ARABIC} "هل تريد أيضًا حذف إعدادات ${PRODUCT}؟"
LangString RemoveSettings ${LANG_FRENCH} "Supprimer aussi vos paramètres de ${PRODUCT} ?"
LangString RemoveSettings ${LANG_GERMAN} "Auch Ihre ${PRODUCT}-Einstellungen entfernen?"
LangString RemoveSettings ${LANG_SPANISH} "¿Desea eliminar también su configuración de ${PRODUCT}?"
LangString RemoveSettings ${LANG_PORTUGUESEBR} "Remover também as suas configurações do ${PRODUCT}?"
LangString RunningInstall ${LANG_ENGLISH} "${PRODUCT} is running. Close it, then press Retry to go on, or Cancel to stop the installation."
LangString RunningInstall ${LANG_ARABIC} "البرنامج ${PRODUCT} قيد التشغيل. أغلقه، ثم اضغط «إعادة المحاولة» للمتابعة، أو «إلغاء الأمر» لإيقاف التثبيت."
LangString RunningInstall ${LANG_FRENCH} "${PRODUCT} est en cours d’exécution. Fermez-le, puis cliquez sur Réessayer pour continuer, ou sur Annuler pour arrêter l’installation."
LangString RunningInstall ${LANG_GERMAN} "${PRODUCT} wird gerade ausgeführt. Schließen Sie das Programm und klicken Sie dann auf „Wiederholen“, um fortzufahren, oder auf „Abbrechen“, um die Installation abzubrechen."
LangString RunningInstall ${LANG_SPANISH} "${PRODUCT} se está ejecutando. Ciérrelo y haga clic en Reintentar para continuar, o en Cancelar para detener la instalación."
LangString RunningInstall ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução. Feche-o e clique em Repetir para continuar, ou em Cancelar para interromper a instalação."
LangString RunningUninstall ${LANG_ENGLISH} "${PRODUCT} is running. Close it, then press Retry to go on, or Cancel to stop the removal."
LangString RunningUninstall ${LANG_ARABIC} "البرنامج ${PRODUCT} قيد التشغيل. أغلقه، ثم اضغط «إعادة المحاولة» للمتابعة، أو «إلغاء الأمر» لإيقاف إزالة التثبيت."
LangString RunningUninstall ${LANG_FRENCH} "${PRODUCT} est en cours d’exécution. Fermez-le, puis cliquez sur Réessayer pour continuer, ou sur Annuler pour arrêter la désinstallation."
LangString RunningUninstall ${LANG_GERMAN} "${PRODUCT} wird gerade ausgeführt. Schließen Sie das Programm und klicken Sie dann auf „Wiederholen“, um fortzufahren, oder auf „Abbrechen“, um die Deinstallation abzubrechen."
LangString RunningUninstall ${LANG_SPANISH} "${PRODUCT} se está ejecutando. Ciérrelo y haga clic en Reintentar para continuar, o en Cancelar para detener la desinstalación."
LangString RunningUninstall ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução. Feche-o e clique em Repetir para continuar, ou em Cancelar para interromper a desinstalação."

; While a copy of the program runs (its mutex is there), nothing is
; installed or removed: its files are locked, and replacing the rest would
; leave a mixture. The person is asked to close it; without questions the
; installer ends with status 2, having changed nothing.
!macro WaitForTheProgramToClose message
    ${Do}
        ; A mutex it may not open (a copy of another account's, when an
        ; administrator installs) is a running copy too.
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\${APP_ID}") p .r0 ?e'
        Pop $1
        ${If} $0 == 0
        ${AndIf} $1 != 5 ; ERROR_ACCESS_DENIED
            ${Break}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        ${If} ${Silent}
        ${OrIf} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(${message})" IDCANCEL`
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${Loop}
!macroend

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "$(Needs64Bit)" /SD IDOK
        Abort
    ${EndIf}
    !insertmacro MULTIUSER_INIT
    !insertmacro MUI_LANGDLL_DISPLAY
    !insertmacro WaitForTheProgramToClose RunningInstall
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    !insertmacro MUI_UNGETLANGUAGE
    !insertmacro WaitForTheProgramToClose RunningUninstall
FunctionEnd

Function RunAsThePerson
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\kemaris.exe"'
FunctionEnd

Section "${PRODUCT}"
    ; Again: the program may have been started while the pages were shown.
    !insertmacro WaitForTheProgramToClose RunningInstall
    !include "${BUILD}\files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\kemaris.exe" "" "$INSTDIR\kemaris.exe" 0

    ; Apps & features, in the machine's or the user's part of the registry.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kemaris.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    !include "${BUILD}\unfiles.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; The settings are the person's own (the update reminder's date): kept
    ; unless they ask, and never when uninstalling without questions.
    MessageBox MB_YESNO|MB_ICONQUESTION "$(RemoveSettings)" /SD IDNO IDNO keep
        DeleteRegKey HKCU "${SETTINGS_KEY}"
        DeleteRegKey /ifempty HKCU "Software\${MAKER}"
    keep:
SectionEnd
