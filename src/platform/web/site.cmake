# Finishes a built site folder: every file the page loads is named with a version drawn from its
# bytes (file?v=HASH), so that no browser cache can mix two builds, and the service worker's cache
# is named after the whole set, so that a new build replaces it in one step. Writes index.html,
# manifest.webmanifest and sw.js from their templates, and compressed copies of every file.
# Usage: cmake -DSITE_DIR=DIR -DTEMPLATE_DIR=DIR [-DTEST_HOOKS=ON] -P site.cmake
foreach(variable SITE_DIR TEMPLATE_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "site.cmake needs -D${variable}=...")
  endif()
endforeach()

# What the page loads, in the order the service worker caches it; the icons that only an install
# asks for are not cached.
set(page_files page.js page.css roulette.js roulette.wasm audio_output.js icon-32.png)
if(TEST_HOOKS)
  list(APPEND page_files test_hooks.js)
endif()
set(install_icons icon-180.png icon-192.png icon-512.png)

# The page's scripts without their comment lines and indentation, which only the source needs.
foreach(file ${page_files})
  if(file MATCHES "\\.js$")
    file(READ ${SITE_DIR}/${file} text)
    string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
    file(WRITE ${SITE_DIR}/${file} "${text}")
  endif()
endforeach()

set(all_hashes "")
foreach(file ${page_files} ${install_icons})
  if(NOT EXISTS ${SITE_DIR}/${file})
    message(FATAL_ERROR "site.cmake: ${SITE_DIR}/${file} is missing")
  endif()
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(SUBSTRING ${hash} 0 12 hash)
  string(MAKE_C_IDENTIFIER ${file} name)
  set(url_${name} "${file}?v=${hash}")
  string(APPEND all_hashes ${hash})
endforeach()

set(TEST_HOOKS_SCRIPT "")
if(TEST_HOOKS)
  set(TEST_HOOKS_SCRIPT "<script src=\"${url_test_hooks_js}\"></script>\n")
endif()
configure_file(${TEMPLATE_DIR}/manifest.webmanifest.in ${SITE_DIR}/manifest.webmanifest @ONLY)
file(SHA256 ${SITE_DIR}/manifest.webmanifest hash)
string(SUBSTRING ${hash} 0 12 hash)
set(url_manifest_webmanifest "manifest.webmanifest?v=${hash}")
string(APPEND all_hashes ${hash})

configure_file(${TEMPLATE_DIR}/index.html.in ${SITE_DIR}/index.html @ONLY)
file(SHA256 ${SITE_DIR}/index.html hash)
string(APPEND all_hashes ${hash})

string(SHA256 VERSION "${all_hashes}")
string(SUBSTRING ${VERSION} 0 12 VERSION)
set(CACHED_URLS "    './',\n")
foreach(file ${page_files} manifest.webmanifest)
  string(MAKE_C_IDENTIFIER ${file} name)
  string(APPEND CACHED_URLS "    '${url_${name}}',\n")
endforeach()
configure_file(${TEMPLATE_DIR}/sw.js.in ${SITE_DIR}/sw.js @ONLY)

# Compressed copies beside each file, for hosts that send them as they are (the PNG icons are
# compressed already): gzip by zopfli where it is installed, the smallest gzip there is, else by
# gzip; brotli where brotli is installed.
find_program(QUORVA_ZOPFLI zopfli)
find_program(QUORVA_GZIP gzip)
find_program(QUORVA_BROTLI brotli)
file(GLOB old_copies ${SITE_DIR}/*.gz ${SITE_DIR}/*.br)
if(old_copies)
  file(REMOVE ${old_copies})
endif()
file(GLOB site_files ${SITE_DIR}/*)
foreach(path ${site_files})
  if(path MATCHES "\\.png$" OR IS_DIRECTORY ${path})
    continue()
  endif()
  if(QUORVA_ZOPFLI)
    execute_process(COMMAND ${QUORVA_ZOPFLI} -c ${path} OUTPUT_FILE ${path}.gz COMMAND_ERROR_IS_FATAL ANY)
  elseif(QUORVA_GZIP)
    execute_process(COMMAND ${QUORVA_GZIP} -9 -n -c ${path} OUTPUT_FILE ${path}.gz COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(QUORVA_BROTLI)
    execute_process(COMMAND ${QUORVA_BROTLI} -q 11 -c ${path} OUTPUT_FILE ${path}.br COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
