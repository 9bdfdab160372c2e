# Installs the game as a desktop game is installed, and packages it as a .deb (CPack).
# Kept apart from the build of the game itself: included from the top CMakeLists.txt.

set(YARROWEN_APP_ID "org.yarrowen.yarrowen")
set(YARROWEN_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The icons are painted at build time by the game's own icon painter.
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES ${ICON_DIR}/hicolor/scalable/apps/yarrowen.svg)
foreach(size ${YARROWEN_ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/hicolor/${size}x${size}/apps/yarrowen.png)
endforeach()
list(TRANSFORM YARROWEN_ICON_SIZES PREPEND "--icon-size;" OUTPUT_VARIABLE ICON_SIZE_ARGS)
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND yarrowen --paint-icons ${ICON_DIR}/hicolor ${ICON_SIZE_ARGS}
  DEPENDS yarrowen COMMENT "Painting the icons" VERBATIM)
add_custom_target(yarrowen_icons ALL DEPENDS ${ICON_FILES})

# The metadata carries the version and the date of its release.
set(YARROWEN_RELEASE_DATE "2026-12-26")
configure_file(data/yarrowen.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/data/${YARROWEN_APP_ID}.metainfo.xml @ONLY)

# Programs built with debug information keep it in a file of its own beside them; the game's
# crash reports read it for the lines of a backtrace. Line tables and function names are all
# a backtrace needs (-g1): full debug information made the game's file 94 MB.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
set(YARROWEN_PROGRAMS yarrowen yarrowen-save yarrowen-balance yarrowen-clips)
set(DEBUG_BUILD_TYPES Debug RelWithDebInfo)
if(CMAKE_BUILD_TYPE IN_LIST DEBUG_BUILD_TYPES AND CMAKE_OBJCOPY)
  foreach(program ${YARROWEN_PROGRAMS})
    add_custom_command(TARGET ${program} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug --compress-debug-sections=zlib
              $<TARGET_FILE:${program}> $<TARGET_FILE:${program}>.debug
      COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${program}>.debug
              $<TARGET_FILE:${program}>
      VERBATIM)
  endforeach()
  # Only the game reports crashes.
  install(FILES $<TARGET_FILE:yarrowen>.debug DESTINATION lib/debug/yarrowen)
endif()

install(TARGETS ${YARROWEN_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/yarrowen/content)
install(FILES data/yarrowen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${YARROWEN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES docs/man/yarrowen.6 docs/man/yarrowen-save.6 docs/man/yarrowen-balance.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE NOTICE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The package. dpkg-shlibdeps finds the libraries the programs link; those opened only when
# used (platform/SharedLibrary.h) it cannot see, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yarrowen)
set(CPACK_PACKAGE_VENDOR "Yarrowen")
set(CPACK_PACKAGE_CONTACT "Yarrowen <yarrowen@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle merge game about a row of smithies")
set(CPACK_PACKAGE_DESCRIPTION "Items appear on each smithy's board on a timer; drag an item onto \
its twin to forge the next one of the line. Everything on the board pays gold every second, and \
gold buys upgrades and new smithies.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libcurl4 (>= 7.88), libnotify4 (>= 0.8), libsdl2-image-2.0-0 (>= 2.6), fonts-dejavu-core")
set(CPACK_STRIP_FILES OFF)
include(CPack)

# Installed into a scratch prefix and unpacked from the package, the game plays from / with
# the source tree hidden; the desktop entry and the metadata pass their validators.
if(BUILD_TESTING)
  add_test(NAME install_played_from_root
    COMMAND ${CMAKE_SOURCE_DIR}/tools/test-install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(install_played_from_root PROPERTIES SKIP_RETURN_CODE 77)
endif()
