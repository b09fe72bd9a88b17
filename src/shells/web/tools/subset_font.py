#!/usr/bin/python3
# Keeps of a font only the characters Italian text needs, so that the page's
# fonts weigh a third of the whole ones, and renames it: the licence of the
# Liberation fonts lets a changed copy go out only under a name of its own.
#   subset_font.py SOURCE.ttf OUT.ttf FAMILY
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Latin letters with their accents, and the punctuation Italian text uses;
# quorina.css gives the same ranges, so that any other character is drawn
# by the device's own font rather than missing.
UNICODES = [
    *range(0x20, 0x7F),
    *range(0xA0, 0x100),
    0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
    0x2022, 0x2026, 0x20AC,
]


def rename(font, family):
    names = font["name"]
    style = names.getDebugName(2)
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    version = names.getDebugName(5)
    for record in names.names:
        changed = {
            1: family,
            3: f"{full}; {version}",
            4: full,
            5: f"{version}; subset of Latin characters, renamed",
            6: postscript,
        }.get(record.nameID)
        if changed is not None:
            record.string = changed
    # Typographic family names, when there are any, would keep the old one.
    names.names = [r for r in names.names if r.nameID not in (16, 17, 18)]


def main(source, out, family):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # the font editor's timestamps
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)
    rename(font, family)
    font.save(out)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: subset_font.py SOURCE.ttf OUT.ttf FAMILY")
    main(*sys.argv[1:])
