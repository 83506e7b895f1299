find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_program(NODE node REQUIRED)

# Makes the target PkgConfig::NAME.
function(system_library name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

system_library(archive libarchive)
system_library(audio libavformat libavcodec libavutil libswresample)
system_library(brotli libbrotlidec)
system_library(crypto libcrypto)
system_library(curl libcurl)
system_library(fmt fmt)
system_library(icu icu-uc icu-i18n)
system_library(json nlohmann_json)
system_library(microhttpd libmicrohttpd)
system_library(re2 re2)
system_library(secret libsecret-1)
system_library(simdjson simdjson)
system_library(sqlite sqlite3)
system_library(wayland wayland-client)
system_library(webkit webkit2gtk-4.1>=2.40)
system_library(x11 x11)
system_library(xml libxml-2.0)

# GModule's flags export every symbol of a program that links it, for lookups by name that nothing here makes. The
# dynamic loader would then page in that long table of names at every start.
get_target_property(webkit_link_options PkgConfig::webkit INTERFACE_LINK_OPTIONS)
list(REMOVE_ITEM webkit_link_options "-Wl,--export-dynamic")
set_target_properties(PkgConfig::webkit PROPERTIES INTERFACE_LINK_OPTIONS "${webkit_link_options}")
