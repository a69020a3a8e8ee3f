# What a plain install puts where; debian/ splits the same tree into packages:
#   cmake --install build --prefix /usr/local
#   dpkg-buildpackage -us -uc -b

include(GNUInstallDirs)

# the release's date, as debian/changelog's newest entry gives it: the man
# pages and the metainfo carry it
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog newest_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT newest_trailer MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: no date in its newest entry: ${newest_trailer}")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} release_month)
math(EXPR release_month "${release_month} + 1" OUTPUT_FORMAT DECIMAL)
if(release_month LESS 10)
    set(release_month "0${release_month}")
endif()
set(TOVA_RELEASE_DATE "${release_year}-${release_month}-${release_day}")
set(TOVA_HOMEPAGE "https://kalvotova.example/tovaupdate" CACHE STRING
    "Where the package's metainfo points for the home page and screenshots")
set(TOVA_APPSTREAM_ID "com.kalvotova.TovaUpdate")

install(TARGETS TovaUpdate tovaflash tova-station tova-boxsim tova-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/tovaupdate.desktop packaging/tova-station.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# the station window's entry has the same picture under a name of its own,
# in its own package
foreach(size 48 128 256)
    foreach(name tovaupdate tova-station)
        install(FILES packaging/icons/tovaupdate-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${name}.png)
    endforeach()
endforeach()
# the station as a service: the unit (not enabled), its settings (a
# conffile), the rotation of the records and an example udev rule
install(FILES packaging/service/tovaflash-station.service
    DESTINATION lib/systemd/system)
# a conffile every administrator edits: each change to it, a comment's too,
# stops their upgrade at dpkg's question (piuparts' upgrade test finds it),
# so its comment still names the examples where 1.7-1 had them
install(FILES packaging/service/tovaflash-station.default
    DESTINATION /etc/default RENAME tovaflash-station)
install(FILES packaging/service/tovaupdate.logrotate
    DESTINATION /etc/logrotate.d RENAME tovaupdate)
# examples, each with the package that uses it: the station's, the operator
# window's bench plan, and the line server's journal front
set(examples ${CMAKE_INSTALL_DATADIR}/doc)
install(FILES packaging/service/60-tovaupdate.rules packaging/service/tovaupdate-alerts.yml
    packaging/service/journal-upload-tovaupdate.conf
    packaging/service/journal-upload-service-tovaupdate.conf
    packaging/service/mes-check-in packaging/service/check-in-network-tovaflash.conf
    packaging/service/cfx-broker-tovaflash.conf
    DESTINATION ${examples}/tovaflash/examples)
install(FILES packaging/service/bench.slots DESTINATION ${examples}/tova-station/examples)
install(FILES packaging/service/nginx-tova-journal.conf
    packaging/service/tova-journal-remote@.socket packaging/service/tova-journal-remote@.service
    DESTINATION ${examples}/tova-report/examples)
# bash completion for every program with options, each in its program's package
foreach(program tovaflash tova-station tova-report tova-boxsim)
    install(FILES packaging/${program}.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${program})
endforeach()

set(generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(packaging/tovaupdate.metainfo.xml.in
    ${generated}/${TOVA_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${TOVA_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# man pages go out compressed, as Debian wants them
set(compressed)
foreach(page TovaUpdate tovaflash tova-station tova-boxsim tova-report)
    configure_file(packaging/man/${page}.1.in ${generated}/${page}.1 @ONLY)
    list(APPEND compressed ${page}.1)
endforeach()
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
