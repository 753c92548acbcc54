# The Debian package of the installation (cpack -G DEB in the build folder; scripts/package.sh runs
# it): rondas_<version>_<arch>.deb, the programs in /usr/bin and their data in /usr/share/rondas.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rondas)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${RONDAS_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gestão de rondas de vigilância em instalações")
set(CPACK_PACKAGE_DESCRIPTION "Programa de secretária com que as empresas de segurança gerem as
rondas dos vigilantes: pontos de controlo, estados de problema e os seus
avisos, rondas e rotas, as leituras dos vigilantes, a validação de uma
ronda, livros .xls das leituras e da análise dos últimos 28 dias, e os
utilizadores.

Trabalha sobre uma base de dados central (Microsoft SQL Server pelo
controlador ODBC do FreeTDS, ou PostgreSQL) ou sobre uma base SQLite de
demonstração, criada no primeiro arranque. Traz ainda rondas-report (os
relatórios sem janela, para o cron ou um temporizador do systemd),
rondas-schema e rondas-demogen.")
# The libraries the programs link come from dpkg-shlibdeps; what they load at run time is named:
# the Qt SQL drivers of the three databases, FreeTDS's ODBC driver (registered as "FreeTDS"),
# xdg-utils, which opens saved workbooks and composes the problem e-mail, and Qt's translations,
# which put Qt's own dialogs in Portuguese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, libqt6sql6-odbc, tdsodbc, xdg-utils, qt6-translations-l10n")
include(CPack)
