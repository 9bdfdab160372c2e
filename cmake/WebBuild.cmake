# The browser build: included by the top-level list when the compiler is emscripten.
# YARROWEN_WEB_DEPS is the prefix tools/web/build-deps.sh made (SDL2, SDL2_ttf, freetype and
# SDL2_image built for the browser).
set(YARROWEN_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT EXISTS "${YARROWEN_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "YARROWEN_WEB_DEPS must name the libraries built for the browser "
    "(tools/build-web.sh does it)")
endif()

# Exceptions are part of the game's error handling (content errors, a routine's failure).
# Routines hand over to each other with tail calls (symmetric transfer), which WebAssembly
# carries as its tail-call instructions.
add_compile_options(-fwasm-exceptions -mtail-call)
add_link_options(-fwasm-exceptions -mtail-call)

# Debian's json and fmt headers, without the rest of /usr/include; fmt header-only.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(folder nlohmann fmt)
  if(NOT EXISTS ${WEB_HEADERS}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${WEB_HEADERS}/${folder} SYMBOLIC)
  endif()
endforeach()
add_library(yarrowen_web_headers INTERFACE)
target_include_directories(yarrowen_web_headers SYSTEM INTERFACE ${WEB_HEADERS})
target_compile_definitions(yarrowen_web_headers INTERFACE FMT_HEADER_ONLY=1)
# zlib, built for the browser with the other libraries.
target_include_directories(yarrowen_web_headers SYSTEM INTERFACE ${YARROWEN_WEB_DEPS}/include)
target_link_libraries(yarrowen_web_headers INTERFACE ${YARROWEN_WEB_DEPS}/lib/libz.a)

# What the browser has no use for: libcurl (fetch answers instead), desktop reminders and the
# crash report's backtrace (libdw).
set(DESKTOP_ONLY_ENGINE_SOURCES
  "src/platform/(CurlApi|CurlHttpClient|DesktopNotifications|DesktopPlatformServices|CrashReport|Backtrace)\\.cpp$")

# The window's code, over SDL built for the browser, and the page's side of the platform;
# then the game as game.js, game.wasm and game.data (the content and the fonts).
function(yarrowen_web_front_end)
  yarrowen_layer_links(${LAYERS}/web/platform ${CMAKE_SOURCE_DIR}/src/platform/sdl
    ${CMAKE_SOURCE_DIR}/src/platform/web)
  file(GLOB WEB_WINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sdl/*.cpp)
  # The desktop's start-up and SDL2_image opened at run time stay out; the
  # browser build links SDL2_image.
  list(FILTER WEB_WINDOW_SOURCES EXCLUDE REGEX "/(WindowApp|SdlImageApi)\\.cpp$")
  file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
  add_library(yarrowen_web STATIC ${WEB_WINDOW_SOURCES} ${WEB_SOURCES})
  target_include_directories(yarrowen_web PUBLIC ${LAYERS}/web)
  target_include_directories(yarrowen_web SYSTEM PUBLIC ${YARROWEN_WEB_DEPS}/include
    ${YARROWEN_WEB_DEPS}/include/SDL2)
  target_link_libraries(yarrowen_web PUBLIC yarrowen_engine
    ${YARROWEN_WEB_DEPS}/lib/libSDL2_image.a ${YARROWEN_WEB_DEPS}/lib/libSDL2_ttf.a
    ${YARROWEN_WEB_DEPS}/lib/libfreetype.a ${YARROWEN_WEB_DEPS}/lib/libSDL2.a)
  yarrowen_source_key(YARROWEN_SYNTH_KEY src/platform/sdl/MusicCache.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/audio/SoundSynth.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/audio/SoundSynth.h)
  target_compile_definitions(yarrowen_web PUBLIC YARROWEN_HAS_WINDOW=1)
  # The painted pictures kept in the browser's storage are named after what paints them: the
  # art's source and the content the page carries.
  file(GLOB WEB_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/art/*.cpp
    ${CMAKE_SOURCE_DIR}/src/art/*.h ${CMAKE_SOURCE_DIR}/src/platform/art/*.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/art/*.h ${CMAKE_SOURCE_DIR}/content/*.json)
  yarrowen_source_key(YARROWEN_PICTURE_KEY src/platform/web/WebGame.cpp ${WEB_ART_SOURCES})

  # game.data: the content and the fonts in one file, packed by emscripten's file packager;
  # its list of files goes into game.js, and the page fetches the file itself
  # (src/platform/web/game-data.js puts it into the file system).
  set(fonts /usr/share/fonts/truetype/dejavu)
  file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set(data_list ${CMAKE_BINARY_DIR}/game-data-files.js)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/game.data ${data_list}
    COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py game.data
      --preload ${CMAKE_SOURCE_DIR}/content@/content ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf
      ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf
      --separate-metadata --js-output=game-data-loader.js
    COMMAND ${CMAKE_COMMAND} -DIN=game-data-loader.js.metadata -DOUT=${data_list}
      -P ${CMAKE_SOURCE_DIR}/cmake/WebDataList.cmake
    DEPENDS ${CONTENT_FILES} ${CMAKE_SOURCE_DIR}/cmake/WebDataList.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} VERBATIM)
  add_custom_target(yarrowen-data DEPENDS ${CMAKE_BINARY_DIR}/game.data ${data_list})

  add_executable(yarrowen src/app/main_web.cpp)
  set_target_properties(yarrowen PROPERTIES OUTPUT_NAME game SUFFIX .js)
  target_link_libraries(yarrowen PRIVATE yarrowen_app yarrowen_web)
  add_dependencies(yarrowen yarrowen-data)
  # The game's requests keep nothing in IndexedDB: without FETCH_SUPPORT_INDEXEDDB emscripten's
  # fetch opens no database of its own, which the start would wait for beside the game's.
  target_link_options(yarrowen PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0 -lidbfs.js -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=_main,_yarrowen_page_hidden,_yarrowen_page_shown,_yarrowen_page_touched,_yarrowen_storage_loaded,_yarrowen_inspect
    -sEXPORTED_RUNTIME_METHODS=ccall,callMain
    --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js
    "SHELL:--pre-js ${data_list}"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/game-data.js")
  set_property(TARGET yarrowen APPEND PROPERTY LINK_DEPENDS ${data_list}
    ${CMAKE_SOURCE_DIR}/src/platform/web/game-data.js
    ${CMAKE_SOURCE_DIR}/src/platform/web/library.js)

  # The benchmark's bare SDL2 program (bench/web-bench.sh builds it).
  add_executable(yarrowen-bare EXCLUDE_FROM_ALL bench/web/bare.cpp)
  set_target_properties(yarrowen-bare PROPERTIES OUTPUT_NAME bare SUFFIX .js)
  target_include_directories(yarrowen-bare PRIVATE ${YARROWEN_WEB_DEPS}/include/SDL2)
  target_link_libraries(yarrowen-bare PRIVATE ${YARROWEN_WEB_DEPS}/lib/libSDL2.a)
  target_link_options(yarrowen-bare PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
    --js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js)
endfunction()
