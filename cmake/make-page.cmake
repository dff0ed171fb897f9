# Puts the web page together from its sources in web/: the markup
# (page.html), the style (page.css), the script (the files of web/script/,
# one job each, joined in one function so that they share one scope) and
# the two languages' texts (texts.pl.json, texts.en.json). The Polish texts are
# written into the markup, so the page reads in Polish before its script
# runs; both languages go in as data for the script. The inline script and
# style are allowed by their SHA-256 hashes, computed here, so that no other
# script can run in the page.
#
# Makes either or both of:
#   PAGE  the one file: the module, the texts and the standard cores packed
#         inside, nothing fetched;
#   SITE  a folder for any static web host: index.html, the module beside
#         it, a web app manifest, icons made from web/icon.svg, a service
#         worker that keeps the folder for offline use, and a .gz beside
#         every file that compresses (for hosts that serve them as they are).
#
# Run as: cmake -DWEB_DIR=web -DMODULE=x.wasm -DVERSION=1.0.0
#               [-DPAGE=out.html] [-DSITE=out/site] -P make-page.cmake
# Needs base64 and gzip (coreutils, gzip), and for the site rsvg-convert
# (Debian: librsvg2-bin).
cmake_minimum_required(VERSION 3.20)

foreach(input WEB_DIR MODULE VERSION)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "make-page.cmake needs -D${input}=...")
  endif()
endforeach()

# The page's light scheme: the site's theme and background colours.
set(light_background "#ffffff")
set(dark_background "#141414")
# The icon's own background, which fills the corners of the icons that
# must be square and opaque (maskable, Apple's).
set(icon_background "#1d3b53")

# --- Hashes for the Content-Security-Policy ---------------------------------

# Base64 of the bytes written in `hex` (an even number of hex digits).
function(winding_hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(result "")
  set(position 0)
  while(position LESS length)
    # Up to three bytes make up to four characters; '=' pads the last group.
    math(EXPR left "${length} - ${position}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${position} ${left} group)
    math(EXPR padding_bytes "(6 - ${left}) / 2")
    string(REPEAT "00" ${padding_bytes} zeros)
    math(EXPR value "0x${group}${zeros}")
    set(characters "")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${value} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 character)
      string(APPEND characters "${character}")
    endforeach()
    if(padding_bytes GREATER 0)
      math(EXPR kept "4 - ${padding_bytes}")
      string(SUBSTRING "${characters}" 0 ${kept} characters)
      string(REPEAT "=" ${padding_bytes} pad)
      string(APPEND characters "${pad}")
    endif()
    string(APPEND result "${characters}")
    math(EXPR position "${position} + 6")
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The CSP source that allows an inline element with exactly this text.
function(winding_csp_hash text out)
  string(SHA256 hex "${text}")
  winding_hex_to_base64(${hex} base64)
  set(${out} "'sha256-${base64}'" PARENT_SCOPE)
endfunction()

# --- Texts -------------------------------------------------------------------

file(READ ${WEB_DIR}/texts.pl.json texts_pl)
file(READ ${WEB_DIR}/texts.en.json texts_en)

# Polish typesetting: no line ends in a one-letter word (a, i, o, u, w, z),
# and a number stays with its unit, "np." and "IEC" with what follows, a
# number's groups of three digits together, "2 ×" with what follows, "F_R =" with its value,
# and a dash with the word before it (a line never starts with one). The texts are written with
# plain spaces; the ties go in here, each rule until nothing changes (a
# match uses up the space that the next one starts from: "z i w").
string(JSON nbsp GET "[\"\\u00a0\"]" 0)
set(units "V|A|W|kW|mm|mm²|mm³|cm|cm²|cm³|m|kHz|Hz|K|K/W|T|mT|µF|µs|ms|s|%|zw\\.|°C|Ω|mΩ|A/mm²|razy|raza")
# Each rule as a pattern and its replacement, the tie between its groups.
set(ties
  "(^|[ \t(\"]|„|${nbsp})([aiouwzAIOUWZ]) " "\\1\\2${nbsp}"
  "([0-9}]) (${units})([^A-Za-z0-9ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]|$)" "\\1${nbsp}\\2\\3"
  "(^|[^A-Za-z])(np\\.|ok\\.|wg|nr) ([^ ])" "\\1\\2${nbsp}\\3"
  "(^|[^A-Za-z])(IEC|ISO|EN|AWG) ([0-9])" "\\1\\2${nbsp}\\3"
  "([0-9]) ([0-9][0-9][0-9])([^0-9]|$)" "\\1${nbsp}\\2\\3"
  "([0-9}]) × " "\\1${nbsp}×${nbsp}"
  "([^ ]) = ([^ ])" "\\1${nbsp}=${nbsp}\\2"
  "([^ ]) – " "\\1${nbsp}– ")
list(LENGTH ties count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET ties ${i} pattern)
  list(GET ties ${j} replacement)
  set(before "")
  while(NOT before STREQUAL texts_pl)
    set(before "${texts_pl}")
    string(REGEX REPLACE "${pattern}" "${replacement}" texts_pl "${texts_pl}")
  endwhile()
endforeach()
# Both languages have the same texts.
foreach(pair "pl;en" "en;pl")
  list(GET pair 0 one)
  list(GET pair 1 other)
  string(JSON count LENGTH "${texts_${one}}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${texts_${one}}" ${i})
    string(JSON type ERROR_VARIABLE missing TYPE "${texts_${other}}" ${key})
    if(missing)
      message(FATAL_ERROR "texts.${other}.json lacks \"${key}\", which texts.${one}.json has")
    endif()
  endforeach()
endforeach()

function(winding_escape_html text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The markup with each element marked data-text="key" and left empty given
# the Polish text of that key.
file(READ ${WEB_DIR}/page.html markup)
# Blocks between "<!-- repeat 2 3 4 5 -->" and "<!-- end repeat -->", once
# for each number, {{N}} standing for it.
set(repeat_start "<!-- repeat ")
set(repeat_end "<!-- end repeat -->\n")
string(FIND "${markup}" "${repeat_start}" at)
while(at GREATER -1)
  string(SUBSTRING "${markup}" 0 ${at} before)
  string(SUBSTRING "${markup}" ${at} -1 rest)
  string(FIND "${rest}" "-->\n" numbers_end)
  string(LENGTH "${repeat_start}" start_length)
  math(EXPR numbers_length "${numbers_end} - ${start_length}")
  string(SUBSTRING "${rest}" ${start_length} ${numbers_length} numbers)
  math(EXPR block_at "${numbers_end} + 4")
  string(SUBSTRING "${rest}" ${block_at} -1 rest)
  string(FIND "${rest}" "${repeat_end}" block_end)
  if(block_end EQUAL -1)
    message(FATAL_ERROR "page.html: a repeat without its end")
  endif()
  string(SUBSTRING "${rest}" 0 ${block_end} block)
  string(REGEX REPLACE "[ ]+$" "" block "${block}")
  string(LENGTH "${repeat_end}" end_length)
  math(EXPR after_at "${block_end} + ${end_length}")
  string(SUBSTRING "${rest}" ${after_at} -1 after)
  # Without the markers' indentation: the blocks have their own.
  string(REGEX REPLACE "[ ]+$" "" before "${before}")
  string(STRIP "${numbers}" numbers)
  string(REPLACE " " ";" numbers "${numbers}")
  set(repeated "")
  foreach(number IN LISTS numbers)
    string(REPLACE "{{N}}" "${number}" copy "${block}")
    string(APPEND repeated "${copy}")
  endforeach()
  set(markup "${before}${repeated}${after}")
  string(FIND "${markup}" "${repeat_start}" at)
endwhile()
string(JSON count LENGTH "${texts_pl}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON key MEMBER "${texts_pl}" ${i})
  string(JSON type TYPE "${texts_pl}" ${key})
  if(type STREQUAL "STRING")
    string(JSON text GET "${texts_pl}" ${key})
    winding_escape_html("${text}" text)
    string(REPLACE "data-text=\"${key}\"></" "data-text=\"${key}\">${text}</" markup "${markup}")
  endif()
endforeach()
# Every element marked so has its text now: data-text must be the last
# attribute, and its key must be in the texts.
string(REGEX MATCH "data-text=\"[a-z_]+\"[^>]*></" empty "${markup}")
if(empty)
  message(FATAL_ERROR "page.html: ${empty} has no text (a key missing from texts.pl.json, "
                      "or data-text not the element's last attribute)")
endif()

# The texts the page holds as data for the script: only those it may need
# before a language's file has come (texts.pl.json, texts.en.json); "</"
# could end the element early.
set(first_texts "{\"pl\": {}, \"en\": {}}")
foreach(lang pl en)
  foreach(key module_not_loaded no_webassembly browser_too_old page_failed link_in_code link_from_file)
    # The text as JSON (quoted and escaped): GET of an array of it.
    string(JSON text GET "${texts_${lang}}" ${key})
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(JSON first_texts SET "${first_texts}" ${lang} ${key} "\"${text}\"")
  endforeach()
endforeach()
string(REPLACE "</" "<\\/" first_texts "${first_texts}")

file(READ ${WEB_DIR}/page.css style)
# The script's files, in this order: the start-up comes last, once every
# function it calls is defined.
set(script "\"use strict\";\n(() => {\n")
foreach(name helpers bridge fields results core_aid core_advice voltage_aid frequency converter bench windings plan link link_code start)
  file(READ ${WEB_DIR}/script/${name}.js part)
  string(APPEND script "${part}\n")
endforeach()
string(APPEND script "})();\n")
winding_csp_hash("\n${style}" style_hash)
winding_csp_hash("\n${script}" script_hash)
# The QR code library (web/vendor/qrcode-generator/, as published), kept in
# the page as text and run as a script of its own when a sheet is printed
# (allowed by its hash); nothing in it may end its element early.
file(READ ${WEB_DIR}/vendor/qrcode-generator/qrcode.js qr_library)
string(TOLOWER "${qr_library}" qr_lower)
string(FIND "${qr_lower}" "</script" qr_end)
if(NOT qr_end EQUAL -1)
  message(FATAL_ERROR "web/vendor/qrcode-generator/qrcode.js holds \"</script\"")
endif()
winding_csp_hash("\n${qr_library}" qr_hash)

# One page: `module` is the element holding the module's bytes (or nothing),
# `links` the site's links in the head, `allowed` what the policy allows
# besides the inline script and style, `texts` the texts it holds, `qr`
# whether the QR code library is inside.
function(winding_page module links allowed texts qr out)
  # 'unsafe-inline' only for browsers that know no hashes; the others ignore it.
  string(CONCAT policy
         "default-src 'none'; script-src ${qr_hash} ${script_hash} 'unsafe-inline' 'wasm-unsafe-eval'; "
         "style-src ${style_hash} 'unsafe-inline'; ${allowed}"
         "object-src 'none'; base-uri 'none'; form-action 'none'")
  set(page "${markup}")
  string(REPLACE "@CONTENT_SECURITY_POLICY@" "${policy}" page "${page}")
  string(REPLACE "@SITE_LINKS@" "${links}" page "${page}")
  string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
  string(REPLACE "@TEXTS@" "${texts}" page "${page}")
  string(REPLACE "@MODULE@" "${module}" page "${page}")
  # The library, style and script last: their texts are not searched for
  # the placeholders before them.
  if(qr)
    string(REPLACE "@QR_LIBRARY@" "<script type=\"text/plain\" id=\"qr_library\">\n${qr_library}</script>\n" page "${page}")
  else()
    string(REPLACE "@QR_LIBRARY@" "" page "${page}")
  endif()
  string(REPLACE "@STYLE@" "${style}" page "${page}")
  string(REPLACE "@SCRIPT@" "${script}" page "${page}")
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

# --- The one file ---------------------------------------------------------------

if(DEFINED PAGE)
  # The module and the texts packed: gzip, then base64, each as the file
  # the site has beside its page. The browser unpacks them
  # (DecompressionStream).
  find_program(BASE64 base64 REQUIRED)
  find_program(GZIP gzip REQUIRED)
  get_filename_component(page_dir ${PAGE} DIRECTORY)
  set(packing ${page_dir}/packing)
  file(MAKE_DIRECTORY ${packing})
  file(WRITE ${packing}/texts.pl.json "${texts_pl}")
  file(WRITE ${packing}/texts.en.json "${texts_en}")
  file(COPY_FILE ${MODULE} ${packing}/winding_calculator.wasm)
  file(COPY_FILE ${WEB_DIR}/standard_cores.txt ${packing}/standard_cores.txt)
  set(files "")
  foreach(name winding_calculator.wasm texts.pl.json texts.en.json standard_cores.txt)
    execute_process(COMMAND ${GZIP} -9 -n -c ${packing}/${name} COMMAND ${BASE64} -w 0
                    OUTPUT_VARIABLE packed COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND files "<script type=\"application/octet-stream\" data-file=\"${name}\">${packed}</script>\n")
  endforeach()
  file(REMOVE_RECURSE ${packing})
  winding_page("${files}" "" "" "${first_texts}" TRUE page)
  file(WRITE ${PAGE} "${page}")
endif()

# --- The site ---------------------------------------------------------------------

if(DEFINED SITE)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(GZIP gzip REQUIRED)
  file(REMOVE_RECURSE ${SITE})
  file(MAKE_DIRECTORY ${SITE})

  # Icons: PNGs made from the SVG (a browser makes a document of its own for
  # every SVG image it shows, on the page's main thread; a PNG is only
  # decoded). The maskable icon keeps the drawing inside the circle that
  # every mask leaves (80% of the side).
  # name|side|drawing: an opaque icon (a drawing smaller than its side, or
  # Apple's, which has no transparency) has its corners filled with the
  # icon's background.
  set(icons
      "icon-32.png|32|32"
      "icon-192.png|192|192"
      "icon-512.png|512|512"
      "icon-maskable-512.png|512|450"
      "apple-touch-icon.png|180|180")
  set(kept index.html manifest.webmanifest winding_calculator.wasm)
  foreach(icon ${icons})
    string(REPLACE "|" ";" icon "${icon}")
    list(GET icon 0 name)
    list(GET icon 1 side)
    list(GET icon 2 drawing)
    set(options -w ${drawing} -h ${drawing})
    if(drawing LESS side OR name STREQUAL "apple-touch-icon.png")
      math(EXPR margin "(${side} - ${drawing}) / 2")
      list(APPEND options --page-width ${side} --page-height ${side} --left ${margin} --top ${margin}
                          --background-color ${icon_background})
    endif()
    execute_process(COMMAND ${RSVG_CONVERT} ${options} -o ${SITE}/${name} ${WEB_DIR}/icon.svg
                    COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND kept ${name})
  endforeach()

  file(COPY_FILE ${MODULE} ${SITE}/winding_calculator.wasm)
  file(CHMOD ${SITE}/winding_calculator.wasm PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  file(READ ${WEB_DIR}/manifest.webmanifest manifest)
  string(REPLACE "@BACKGROUND@" "${light_background}" manifest "${manifest}")
  file(WRITE ${SITE}/manifest.webmanifest "${manifest}")

  string(CONCAT links
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-32.png\" sizes=\"32x32\" type=\"image/png\">\n"
      "<link rel=\"apple-touch-icon\" href=\"apple-touch-icon.png\">\n"
      "<meta name=\"theme-color\" content=\"${light_background}\" media=\"(prefers-color-scheme: light)\">\n"
      "<meta name=\"theme-color\" content=\"${dark_background}\" media=\"(prefers-color-scheme: dark)\">\n"
      "<link rel=\"preload\" href=\"winding_calculator.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>\n"
      "<link rel=\"preload\" href=\"texts.pl.json\" as=\"fetch\" type=\"application/json\" crossorigin>\n")
  # The manifest, the icons, the module and the service worker, all from
  # the page's own origin.
  winding_page("" "${links}"
               "img-src 'self'; manifest-src 'self'; connect-src 'self'; worker-src 'self'; "
               "${first_texts}" FALSE page)
  file(WRITE ${SITE}/index.html "${page}")
  # Each language's texts, and the QR code library, fetched when first needed.
  file(WRITE ${SITE}/texts.pl.json "${texts_pl}")
  file(WRITE ${SITE}/texts.en.json "${texts_en}")
  file(WRITE ${SITE}/qrcode.js "${qr_library}")
  # The standard cores, fetched when a core is first named, listed,
  # measured or advised.
  file(COPY_FILE ${WEB_DIR}/standard_cores.txt ${SITE}/standard_cores.txt)
  list(APPEND kept texts.pl.json texts.en.json qrcode.js standard_cores.txt)

  # The service worker's cache is named after everything it keeps, so a
  # changed file anywhere in the folder makes a new cache.
  set(fingerprint "")
  set(file_list "  \"./\",\n")
  foreach(name ${kept})
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND fingerprint "${hash}  ${name}\n")
    string(APPEND file_list "  \"${name}\",\n")
  endforeach()
  string(SHA256 build_hash "${fingerprint}")
  string(SUBSTRING "${build_hash}" 0 16 build_hash)
  file(READ ${WEB_DIR}/service_worker.js worker)
  string(REPLACE "@BUILD@" "${build_hash}" worker "${worker}")
  string(REPLACE "@FILES@\n" "${file_list}" worker "${worker}")
  file(WRITE ${SITE}/service_worker.js "${worker}")

  foreach(name index.html manifest.webmanifest service_worker.js winding_calculator.wasm texts.pl.json
               texts.en.json qrcode.js standard_cores.txt)
    execute_process(COMMAND ${GZIP} -9 -n -c ${SITE}/${name} OUTPUT_FILE ${SITE}/${name}.gz
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
