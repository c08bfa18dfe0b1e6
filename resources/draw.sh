#!/usr/bin/env bash
# Redraws picture.jpg (the "scan to learn more" card with its QR code) and
# icon.png (the window icon) next to this script. Same tools in, same bytes out.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LC_ALL=C.UTF-8

die() { echo "draw.sh: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || die "'$1' not found; install the Debian package $2"; }

need convert imagemagick
need identify imagemagick
need qrencode qrencode
need fc-match fontconfig
need fc-list fontconfig
convert -version 2>/dev/null | grep -q ImageMagick \
    || die "'convert' is not ImageMagick; install the Debian package imagemagick"
# The text goes through Pango: ImageMagick's own font loader always opens the
# first face of a .ttc, which in the CJK collection is the Japanese one, so the
# glyphs would come out in Japanese forms instead of simplified Chinese.
convert -list format 2>/dev/null | grep -q '^ *PANGO' \
    || die "ImageMagick has no Pango coder; install the Debian package libmagickcore-6.q16-6-extra"

family='Noto Sans CJK SC'
[[ $(fc-match -f '%{family[0]}' "$family:bold") == "$family" ]] \
    || die "font '$family' bold not found; install the Debian package fonts-noto-cjk"

lines=(扫描二维码 了解公积金 贷款更多你 不知道的事)
# Plain text only: no address and no organisation, just what the program is.
# Short enough for a version 5 code, which has no alignment pattern in the
# centre for the house to hide; readers lose their footing without it.
qr_text='公积金贷款计算器：额度与年限'

# A missing glyph would be filled in silently from another font; refuse instead.
for line in "${lines[@]}"; do
    for ((i = 0; i < ${#line}; i++)); do
        ch=${line:i:1}
        code=$(printf '%x' "'$ch")
        [[ -n $(fc-list ":family=$family:style=Bold:charset=$code" file) ]] \
            || die "font '$family' bold has no glyph for '$ch' (U+$code)"
    done
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The house, on a 64 x 64 grid. The icon draws it as is; the QR code's centre
# draws it scaled down. Walls first so the roof's eaves overlap them.
house='
  stroke #333333 stroke-width 1.5
  fill white    rectangle 12,28 52,56
  fill #2f6fd0  rectangle 17,34 29,45
  stroke #333333 stroke-width 1 line 23,34 23,45 line 17,39.5 29,39.5
  stroke #333333 stroke-width 1.5
  fill #8b5a2b  rectangle 35,38 46,56
  fill #ffd24a  stroke none circle 43.5,48 44.5,48
  stroke #5a5a5a stroke-width 1
  fill #a8a8a8  rectangle 32,56 49,59
  fill #8c8c8c  rectangle 29,59 52,62
  stroke #8e1b12 stroke-width 1.5
  fill #d9342b  polygon 3,31 32,5 61,31
'

# ---- icon.png: 64 x 64, 8-bit RGBA, transparent around the house ----
convert -size 64x64 xc:none -draw "$house" -strip \
    -define png:exclude-chunks=date,time PNG32:"$here/icon.png"

# ---- picture.jpg: 208 x 337 ----
W=208 H=337
panel_h=$((H / 3))

# Upper third: a framed white panel with four lines of text.
printf -v markup '%s\n' "${lines[@]}"
markup="<span font=\"$family Bold 23px\" lang=\"zh-cn\" foreground=\"black\" line_height=\"0.75\">${markup%$'\n'}</span>"
convert -background white pango:"$markup" -trim +repage "$tmp/text.png"
text_h=$(identify -format '%h' "$tmp/text.png")

# Lower two thirds: the QR code, level H so the house in its centre leaves it readable.
qrencode -l H -s 1 -m 0 -o "$tmp/qr.png" "$qr_text"
n=$(identify -format '%w' "$tmp/qr.png")
((n <= 41)) || die "the QR text is too long: version $(((n - 17) / 4)) puts an alignment pattern under the house"
margin=6
scale=$(((W - 2 * margin) / n))
qr=$((n * scale))
qr_x=$(((W - qr) / 2))
qr_y=$((panel_h + (H - panel_h - qr) / 2))
# The house's backdrop covers an odd number of whole modules, under a third
# of the width (a tenth of the area): well inside what level H can restore.
logo_mod=$((n * 30 / 100 | 1))
logo=$((logo_mod * scale))
logo_at=$(((n - logo_mod) / 2)) # in whole modules, so the backdrop hides no half module
logo_x=$((qr_x + logo_at * scale))
logo_y=$((qr_y + logo_at * scale))
pad=$((scale))
house_scale=$(awk -v s=$((logo - 2 * pad)) 'BEGIN { printf "%.4f", s / 64 }')

convert -size ${W}x${H} xc:white \
    -fill white -stroke black -strokewidth 3 \
    -draw "rectangle 3,3 $((W - 4)),$((panel_h - 4))" \
    "$tmp/text.png" -gravity north -geometry +0+$(((panel_h - text_h) / 2)) -composite \
    -gravity northwest \
    \( "$tmp/qr.png" -filter point -resize ${qr}x${qr} \) -geometry +${qr_x}+${qr_y} -composite \
    -stroke none -fill white \
    -draw "rectangle $logo_x,$logo_y $((logo_x + logo - 1)),$((logo_y + logo - 1))" \
    -draw "translate $((logo_x + pad)),$((logo_y + pad)) scale $house_scale,$house_scale $house" \
    -strip -colorspace sRGB -type TrueColor \
    -sampling-factor 2x2,1x1,1x1 -interlace none -quality 99 \
    "$here/picture.jpg"

# Read the code back when a reader is at hand (Debian package zbar-tools).
if command -v zbarimg >/dev/null 2>&1; then
    got=$(zbarimg --raw -q "$here/picture.jpg" 2>/dev/null || true)
    [[ $got == "$qr_text" ]] || die "the QR code in picture.jpg does not read back (got '$got')"
    echo "draw.sh: QR code reads back"
fi

echo "draw.sh: wrote $here/icon.png and $here/picture.jpg"
