# Installing, and the Debian package made from the installed tree by CPack:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)

include(GNUInstallDirs)

set(TOVA_RELEASE_DATE "2026-12-15" CACHE STRING "Date of this release, YYYY-MM-DD")
set(TOVA_HOMEPAGE "https://kalvotova.example/tovaupdate" CACHE STRING
    "Where the package's metainfo points for the home page and screenshots")
set(TOVA_APPSTREAM_ID "com.kalvotova.TovaUpdate")
set(TOVA_DEB_RELEASE 1)
set(TOVA_DEB_VERSION "${PROJECT_VERSION}-${TOVA_DEB_RELEASE}")
execute_process(COMMAND date -u -R -d "${TOVA_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE TOVA_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)

install(TARGETS TovaUpdate tovaflash tova-station tova-boxsim tova-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/tovaupdate.desktop packaging/tova-station.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 256)
    install(FILES packaging/icons/tovaupdate-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME tovaupdate.png)
endforeach()
# the station as a service: the unit (not enabled), its settings (a
# conffile), the rotation of the records and an example udev rule
install(FILES packaging/service/tovaflash-station.service
    DESTINATION lib/systemd/system)
install(FILES packaging/service/tovaflash-station.default
    DESTINATION /etc/default RENAME tovaflash-station)
install(FILES packaging/service/tovaupdate.logrotate
    DESTINATION /etc/logrotate.d RENAME tovaupdate)
install(FILES packaging/service/60-tovaupdate.rules packaging/service/bench.slots
    packaging/service/tovaupdate-alerts.yml packaging/service/journal-upload-tovaupdate.conf
    packaging/service/journal-upload-service-tovaupdate.conf
    packaging/service/nginx-tova-journal.conf packaging/service/tova-journal-remote@.socket
    packaging/service/tova-journal-remote@.service
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tovaupdate/examples)
install(FILES packaging/tovaflash.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tovaflash)

set(generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(packaging/tovaupdate.metainfo.xml.in
    ${generated}/${TOVA_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${TOVA_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# man pages and the changelog go out compressed, as Debian wants them
set(compressed)
foreach(page TovaUpdate tovaflash tova-station tova-boxsim tova-report)
    configure_file(packaging/man/${page}.1.in ${generated}/${page}.1 @ONLY)
    list(APPEND compressed ${page}.1)
endforeach()
configure_file(packaging/changelog.Debian.in ${generated}/changelog.Debian @ONLY)
list(APPEND compressed changelog.Debian)
set(compressed_outputs)
foreach(file ${compressed})
    add_custom_command(OUTPUT ${generated}/${file}.gz
        COMMAND gzip -9nf -k ${generated}/${file}
        DEPENDS ${generated}/${file})
    list(APPEND compressed_outputs ${generated}/${file}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${compressed_outputs})
foreach(page TovaUpdate tovaflash tova-station tova-boxsim tova-report)
    install(FILES ${generated}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${generated}/changelog.Debian.gz packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tovaupdate)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovaupdate)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kalvo Tova")
set(CPACK_PACKAGE_CONTACT "Kalvo Tova <support@kalvotova.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "firmware upgrade tool for Kalvo Tova boxes")
# CPack puts the summary first and indents these lines itself
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"TovaUpdate writes a new application firmware image into a Kalvo Tova box
connected by USB as a serial port, with a progress gauge and a result
dialog in Simplified Chinese or English.

The package also carries tovaflash, the same upgrade from the command line
for scripts and factory benches; tova-station, a window for the operator
of a production line that upgrades boxes as they are plugged in, with a
tile per slot; tova-report, the yield of a line of stations from their
records and journals; and tova-boxsim, a virtual box on a pseudo-terminal
for trying them without a device.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kalvo Tova <support@kalvotova.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TOVA_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
configure_file(packaging/service/conffiles ${generated}/conffiles COPYONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${generated}/conffiles)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOVA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
