#!/usr/bin/env python3
"""Gathers the fonts the page ships: for every entry of the game's font alias table, the first of
its families that this machine's fontconfig has (as the desktop game would pick it), copied into
OUT_DIR with a fonts.json that the browser build's font lookup reads (engine/backend/BundledFonts).

The CJK face is cut down to the characters the game's texts use (found in the source folders
given), with all of ASCII and the common punctuation; it is most of the page's weight otherwise.

    bundle-fonts.py ALIASES_JSON OUT_DIR SOURCE_DIR...
"""
import json
import os
import shutil
import subprocess
import sys

# Text files whose characters the CJK face must draw.
TEXT_SUFFIXES = ('.cpp', '.h', '.json', '.ccbi', '.xml', '.plist', '.txt')
# Always kept: ASCII, Latin-1, general and CJK punctuation, full-width forms.
ALWAYS = [(0x20, 0x7e), (0xa0, 0xff), (0x2000, 0x206f), (0x3000, 0x303f), (0xff00, 0xffef)]


def fc_match(family, style):
    """fontconfig's (file, face index, style) for the family, or None when it has no such family."""
    pattern = family + (':style=' + style if style else '')
    out = subprocess.run(['fc-match', '-f', '%{family}\t%{style}\t%{file}\t%{index}\n', pattern],
                         capture_output=True, text=True, check=True).stdout.strip()
    if not out:
        return None
    families, styles, path, index = (out.split('\t') + ['', '', '', '0'])[:4]
    if family.lower() not in (f.strip().lower() for f in families.split(',')):
        return None
    return path, int(index or 0), styles.split(',')[0].strip()


def used_characters(folders):
    chars = set()
    for low, high in ALWAYS:
        chars.update(range(low, high + 1))
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(TEXT_SUFFIXES):
                    with open(os.path.join(root, name), encoding='utf-8', errors='ignore') as f:
                        chars.update(ord(c) for c in f.read() if ord(c) >= 0x80)
    return chars


def subset(source, face, out_path, chars):
    """The face cut down to `chars`; False when fontTools is not there (the whole file is used)."""
    try:
        from fontTools import subset as ft_subset
    except ImportError:
        return False
    options = ft_subset.Options()
    options.font_number = face
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    font = ft_subset.load_font(source, options)
    subsetter = ft_subset.Subsetter(options)
    subsetter.populate(unicodes=chars)
    subsetter.subset(font)
    ft_subset.save_font(font, out_path, options)
    return True


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    table_path, out_dir, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(table_path, encoding='utf-8') as f:
        table = json.load(f)
    entries = [('alias ' + name, entry) for name, entry in sorted(table.get('aliases', {}).items())]
    entries += [(key, table[key]) for key in ('default', 'cjk') if key in table]

    if os.path.isdir(out_dir):
        shutil.rmtree(out_dir)
    os.makedirs(out_dir)
    fonts, copied = [], {}
    for what, entry in entries:
        style = entry.get('style', '')
        for family in entry['families']:
            found = fc_match(family, style)
            if not found:
                continue
            path, index, real_style = found
            key = (path, index, what == 'cjk')
            if key not in copied:
                base = os.path.basename(path)
                if what == 'cjk':
                    name = os.path.splitext(base)[0] + '-subset.ttf'
                    if subset(path, entry.get('face', index), os.path.join(out_dir, name), used_characters(sources)):
                        index = 0
                    else:
                        name = base
                        shutil.copyfile(path, os.path.join(out_dir, name))
                else:
                    name = base
                    shutil.copyfile(path, os.path.join(out_dir, name))
                copied[key] = (name, index)
            name, index = copied[key]
            record = {'family': family, 'style': real_style, 'file': name, 'face': index}
            if record not in fonts:
                fonts.append(record)
            break
        else:
            sys.exit('bundle-fonts: no installed family for %s (%s)' % (what, ', '.join(entry['families'])))
    with open(os.path.join(out_dir, 'fonts.json'), 'w', encoding='utf-8') as f:
        json.dump({'fonts': fonts}, f, indent=2, ensure_ascii=False)
        f.write('\n')
    for record in fonts:
        size = os.path.getsize(os.path.join(out_dir, record['file']))
        print('  %-22s %-12s %-32s %8d bytes' % (record['family'], record['style'], record['file'], size))


if __name__ == '__main__':
    main()
