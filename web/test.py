#!/usr/bin/env python3
"""Plays the built page in headless Chromium, through real clicks on its canvas, and measures it.

    test.py PAGE_DIR [--out DIR] [--port N] [--chromium PATH] [--chromedriver PATH]

For each language, in a fresh browser profile: the title appears (time from the page opening),
a click reaches the map, the map glides after a flick (frames drawn against the display's
frames), level 1 is played to its result by clicking the bead the greedy player would take, the
page is reloaded and the result is still on the map. Then a browser without IndexedDB: the game
plays on and says its progress will not be kept. Screenshots and results.json go to --out
(default build/web-test); the last line is "N passed, N failed".

Where to click comes from the page's probe (starveil_probe: the game's state and where its
buttons, levels and beads are); every click is a real mouse event on the canvas.
"""
import argparse
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import zipfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin

HERE = os.path.dirname(os.path.abspath(__file__))
# What the machine's headless Chromium needs: no GPU, no network of its own.
CHROMIUM_FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--enable-unsafe-swiftshader', '--autoplay-policy=document-user-activation-required',
                  '--window-size=640,1000']
TITLE_GOAL_S = 3.0
SIZE_GOAL_BYTES = 15 * 1000 * 1000
GLIDE_GOAL = 0.9  # drawn frames per display frame while the map glides


class Failure(Exception):
    pass


class Results:
    def __init__(self):
        self.checks = []
        self.figures = {}

    def check(self, name, ok, detail=''):
        self.checks.append({'check': name, 'ok': bool(ok), 'detail': detail})
        print('%s %s%s' % ('PASS' if ok else 'FAIL', name, (' (' + detail + ')') if detail else ''), flush=True)
        return ok


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def find_program(explicit, names):
    if explicit:
        return explicit
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    raise Failure('none of %s is on PATH' % ', '.join(names))


class Page:
    """One browser with a fresh profile on the served page."""

    def __init__(self, args, url, without_storage=False):
        self.url = url
        self.profile = tempfile.mkdtemp(prefix='starveil-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = args.chromium
        for flag in CHROMIUM_FLAGS + ['--user-data-dir=' + self.profile]:
            options.add_argument(flag)
        # Chromium refuses to start as root with its sandbox; the project's users are not root.
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(args.chromedriver), options=options)
        self.driver.set_script_timeout(30)
        if without_storage:
            # A browser that offers no IndexedDB to this page (as some private modes do).
            self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
                'source': "Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});"})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, query=''):
        self.driver.get(self.url + query)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def probe(self):
        # Null while the page is still loading (or loading again).
        text = self.js('try { return UTF8ToString(Module._starveil_probe()); } catch (e) { return null; }')
        return json.loads(text) if text else None

    def wait(self, what, condition, timeout=20.0, step=0.1):
        """Polls the probe until condition(state) holds; the last state."""
        end = time.time() + timeout
        state = None
        while time.time() < end:
            state = self.probe()
            if state and condition(state):
                return state
            time.sleep(step)
        raise Failure('%s: not within %.0f s (scene %s, buttons %s, messages %s)' % (
            what, timeout, state and state.get('scene'), state and [b['name'] for b in state.get('buttons', [])],
            state and state.get('messages')))

    def canvas_scale(self):
        return self.js("var c = document.getElementById('canvas'); return c.clientWidth / c.width;")

    def click_at(self, x, y, hold=0.06):
        """A mouse press and release at a canvas pixel (the game's frame pixels)."""
        scale = self.canvas_scale()
        canvas = self.driver.find_element('id', 'canvas')
        size = canvas.size
        dx = int(round(x * scale - size['width'] / 2))
        dy = int(round(y * scale - size['height'] / 2))
        ActionChains(self.driver).move_to_element_with_offset(canvas, dx, dy).click_and_hold().pause(hold) \
            .release().perform()

    def press(self, name, timeout=20.0):
        """Clicks the button of that name once it is there (a dialog may still slide in)."""
        state = self.wait('button ' + name, lambda s: any(b['name'] == name for b in s['buttons']), timeout)
        button = [b for b in state['buttons'] if b['name'] == name][-1]
        # A sliding dialog: wait until the button stands still.
        for _ in range(40):
            time.sleep(0.1)
            again = [b for b in self.probe()['buttons'] if b['name'] == name]
            if again and (again[-1]['x'], again[-1]['y']) == (button['x'], button['y']):
                break
            if again:
                button = again[-1]
        self.click_at(button['x'], button['y'])

    def touch(self, name, timeout=20.0):
        """Clicks a touch target that is no menu button (a video button)."""
        state = self.wait('target ' + name, lambda s: any(t['name'] == name for t in s['targets']), timeout)
        target = [t for t in state['targets'] if t['name'] == name][-1]
        self.click_at(target['x'], target['y'])

    def back_key(self):
        self.js("document.getElementById('canvas').focus();")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()

    def close_messages(self):
        while True:
            state = self.probe()
            if not any(b['name'] == 'messageOk' for b in state['buttons']):
                return
            self.press('messageOk')
            time.sleep(0.3)

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def console(self):
        return [e['message'] for e in self.driver.get_log('browser')]


def glide_rate(page):
    """Flicks the map with the mouse wheel; frames drawn per display frame while it glides."""
    page.js("""
        window.starveilRaf = {count: 0, on: true};
        (function tick() { if (!window.starveilRaf.on) return; window.starveilRaf.count++; requestAnimationFrame(tick); })();
    """)
    before = page.probe()['loop']
    started = time.time()
    canvas = page.driver.find_element('id', 'canvas')
    ActionChains(page.driver).scroll_from_origin(ScrollOrigin.from_element(canvas), 0, -600).perform()
    time.sleep(1.0)
    after = page.probe()['loop']
    seconds = time.time() - started
    raf = page.js('window.starveilRaf.on = false; return window.starveilRaf.count;')
    drawn = after['drawn'] - before['drawn']
    return {'seconds': round(seconds, 2), 'displayFrames': raf, 'drawnFrames': drawn,
            'displayHz': round(raf / seconds, 1), 'drawnHz': round(drawn / seconds, 1),
            'ratio': round(drawn / raf, 3) if raf else 0}


def open_level_one(page):
    """Clicks level 1 on the map until its detail dialog is up (the map ignores taps for a moment
    after a dialog closes)."""
    for _ in range(5):
        state = page.wait('level 1 on the map', lambda s: any(l['level'] == 1 for l in s['mapLevels']))
        level = [l for l in state['mapLevels'] if l['level'] == 1][0]
        height = state['canvas']['height']
        if not 0 < level['y'] < height:
            raise Failure('level 1 is off the map view (y %.0f of %.0f)' % (level['y'], height))
        page.click_at(level['x'], level['y'])
        try:
            return page.wait('the level 1 dialog', lambda s: any(b['name'] == 'play' for b in s['buttons']), 3)
        except Failure:
            continue
    raise Failure('a click on level 1 opens no dialog')


def play_level_one(page, out, lang, results):
    """From the map: level 1 through its detail dialog, played by clicks to its result."""
    open_level_one(page)
    time.sleep(1.0)
    page.screenshot(os.path.join(out, lang + '-04-level-detail.png'))
    page.press('play')
    page.wait('the game scene', lambda s: s['scene'] == 'GameScene', 30)
    time.sleep(1.0)
    # The help opens by itself on a player's first level.
    state = page.probe()
    if state['guide'] is not None:
        page.screenshot(os.path.join(out, lang + '-05-help.png'))
        page.press('close')
        page.wait('the help closed', lambda s: s['guide'] is None)
    moves = 0
    deadline = time.time() + 240
    while time.time() < deadline:
        state = page.probe()
        names = [b['name'] for b in state['buttons']]
        if 'next' in names or 'retry' in names:
            break
        if 'endGame' in names:  # out of chains: take the end rather than play on
            page.press('endGame')
            continue
        if 'messageOk' in names:
            page.press('messageOk')
            continue
        if 'AdsVideoDialog' in state['dialogs'] and 'close' in names:
            # Out of moves, a video offers more: declined, the out-of-chains dialog follows.
            page.press('close')
            continue
        move = state['move']
        if move and state['field'] and not state['dialogs']:
            page.click_at(move['x'], move['y'])
            moves += 1
            time.sleep(0.7)
            if moves == 5:
                page.screenshot(os.path.join(out, lang + '-06-playing.png'))
        else:
            time.sleep(0.2)
    else:
        raise Failure('level 1 did not end within 240 s (%d clicks; dialogs %s, buttons %s)' %
                      (moves, state['dialogs'], [b['name'] for b in state['buttons']]))
    time.sleep(1.5)
    page.screenshot(os.path.join(out, lang + '-07-result.png'))
    state = page.probe()
    won = 'next' in [b['name'] for b in state['buttons']]
    return {'clicks': moves, 'won': won, 'dialogs': state['dialogs'], 'eggs': state['eggs']}


def level_record(state, level):
    for entry in (state.get('map') or {}).get('levels', []):
        if entry['level'] == level:
            return entry
    return None


def run_language(args, url, lang, results):
    out = args.out
    page = Page(args, url)
    try:
        opened = time.time()
        page.open('?lang=' + lang)
        page.wait('the title', lambda s: s['scene'] == 'StartSceneLayer' and s['loop']['drawn'] > 0, 30)
        times = page.wait_times = page.js('return window.starveilTimes')
        title_s = (times.get('title') or 0) / 1000.0
        results.figures['titleSeconds_' + lang] = round(title_s, 3)
        results.check('%s: title on screen within %.0f s of the page opening' % (lang, TITLE_GOAL_S),
                      0 < title_s <= TITLE_GOAL_S, '%.2f s' % title_s)
        time.sleep(0.5)
        page.screenshot(os.path.join(out, lang + '-01-title.png'))

        if lang == 'en':
            wire = page.js("""
                var all = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
                return all.map(function (e) { return [e.name, e.transferSize, e.decodedBodySize]; });""")
            total = sum(w[1] for w in wire)
            results.figures['pageBytesOverTheWire'] = total
            results.figures['pageBytesDecoded'] = sum(w[2] for w in wire)
            results.check('page at most 15 MB over the wire', 0 < total <= SIZE_GOAL_BYTES,
                          '%.2f MB compressed, %.2f MB decoded' % (total / 1e6, results.figures['pageBytesDecoded'] / 1e6))

        sound = "return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null"
        sound_before = page.js(sound)
        page.close_messages()
        page.press('playgame')
        page.wait('the map', lambda s: s['scene'] == 'MapSceneLayer', 30)
        sound_after = page.js(sound)
        results.check('%s: a click on the title reaches the map' % lang, True)
        if lang == 'en':
            results.figures['soundBeforeFirstClick'] = sound_before
            results.figures['soundAfterFirstClick'] = sound_after
            results.check('sound starts at the first click', sound_before != 'running' and sound_after == 'running',
                          'audio context %s before, %s after' % (sound_before, sound_after))
        time.sleep(1.5)
        page.close_messages()
        page.screenshot(os.path.join(out, lang + '-02-map.png'))

        if lang == 'en':
            # At rest: how often the loop runs while nothing on the map is asked to move.
            before, t0 = page.probe()['loop'], time.time()
            time.sleep(2.0)
            after, seconds = page.probe()['loop'], time.time() - t0
            results.figures['mapRest'] = {'turnsPerSecond': round((after['turns'] - before['turns']) / seconds, 1),
                                          'drawnPerSecond': round((after['drawn'] - before['drawn']) / seconds, 1)}
            # Away (the window lost the focus): the game pauses and the loop rests between events.
            page.js("window.dispatchEvent(new FocusEvent('blur'));")
            time.sleep(0.5)
            before, t0 = page.probe()['loop'], time.time()
            time.sleep(2.0)
            after, seconds = page.probe()['loop'], time.time() - t0
            page.js("window.dispatchEvent(new FocusEvent('focus'));")
            paused = {'turnsPerSecond': round((after['turns'] - before['turns']) / seconds, 1),
                      'drawnPerSecond': round((after['drawn'] - before['drawn']) / seconds, 1)}
            results.figures['pausedRest'] = paused
            results.check('a paused game draws nothing and its loop rests', paused['drawnPerSecond'] == 0 and
                          paused['turnsPerSecond'] <= 1000.0 / 100 + 2,
                          '%.1f turns and %.1f frames a second' % (paused['turnsPerSecond'], paused['drawnPerSecond']))
            time.sleep(0.5)
            glide = glide_rate(page)
            results.figures['mapGlide'] = glide
            results.check('the map glides at the display\'s rate', glide['ratio'] >= GLIDE_GOAL,
                          '%d frames drawn in %d display frames (%.0f Hz of %.0f Hz)' % (
                              glide['drawnFrames'], glide['displayFrames'], glide['drawnHz'], glide['displayHz']))
            page.screenshot(os.path.join(out, lang + '-03-map-glided.png'))
            # Back to the foot of the map, where level 1 is.
            page.driver.find_element('id', 'canvas').click()
            page.js("document.getElementById('canvas').focus();")
            ActionChains(page.driver).send_keys('\ue011').perform()  # Home
            time.sleep(1.5)

        played = play_level_one(page, out, lang, results)
        results.figures['level1_' + lang] = played
        results.check('%s: level 1 played to its result through canvas clicks' % lang, True,
                      '%s after %d clicks' % ('won' if played['won'] else 'lost', played['clicks']))
        if lang == 'en':
            page.wait('the saves written', lambda s: page.js(
                'return Module.starveilSaves.kept && Module.starveilSaves.idle() && Module.starveilSaves.written > 0'), 10)
            saves = page.js('return Module.starveilSaves')
            results.figures['savesWritten'] = {'writes': saves['written'], 'failed': saves['failed'],
                                               'lastWriteMs': round(saves['lastWriteMs'], 1)}
            page.press('next' if played['won'] else 'close')
            time.sleep(1.0)
        # In the other language the page is reloaded as the result dialog stands, without waiting
        # for anything: what the game acknowledged must already be kept.

        # Reloaded: the store comes back from IndexedDB.
        page.open('?lang=' + lang)
        page.wait('the title after the reload', lambda s: s['scene'] == 'StartSceneLayer' and s['loop']['drawn'] > 0, 30)
        page.close_messages()
        page.press('playgame')
        state = page.wait('the map after the reload', lambda s: s['scene'] == 'MapSceneLayer', 30)
        time.sleep(1.0)
        page.close_messages()
        state = page.probe()
        page.screenshot(os.path.join(out, lang + '-08-map-after-reload.png'))
        after_level, level2 = level_record(state, 1), level_record(state, 2)
        if played['won']:
            kept = after_level and after_level['stars'] > 0 and level2 and level2['lock'] != 0
            detail = 'level 1: %s stars; level 2 lock %s' % (after_level and after_level['stars'], level2 and level2['lock'])
        else:
            kept = state['eggs'] == played['eggs']
            detail = 'eggs %s, %s before' % (state['eggs'], played['eggs'])
        results.figures['afterReload_' + lang] = {'level1': after_level, 'level2': level2}
        results.check('%s: the result is still there after a reload' % lang, kept, detail)
    finally:
        log = page.console()
        with open(os.path.join(out, lang + '-console.txt'), 'w') as f:
            f.write('\n'.join(log) + '\n')
        page.close()


def to_map(page, query):
    page.open(query)
    page.wait('the title', lambda s: s['scene'] == 'StartSceneLayer' and s['loop']['drawn'] > 0, 30)
    page.close_messages()
    page.press('playgame')
    page.wait('the map', lambda s: s['scene'] == 'MapSceneLayer', 30)
    time.sleep(1.5)
    page.close_messages()


def run_host(args, url, results):
    """The demo host in the page: the rewarded video pays, the offer wall opens, a share is a download."""
    out = args.out
    downloads = os.path.join(out, 'downloads')
    shutil.rmtree(downloads, ignore_errors=True)
    os.makedirs(downloads)
    page = Page(args, url)
    try:
        page.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                    {'behavior': 'allow', 'downloadPath': os.path.abspath(downloads)})
        to_map(page, '?lang=en&video-seconds=2')
        page.press('openShop')
        page.wait('the store', lambda s: 'Store' in s['dialogs'])
        time.sleep(1.0)
        page.screenshot(os.path.join(out, 'host-01-store.png'))
        eggs = page.probe()['eggs']
        page.touch('video')
        page.wait('the demo video', lambda s: s['platform']['video'] is not None)
        time.sleep(0.5)
        page.screenshot(os.path.join(out, 'host-02-video.png'))
        state = page.wait('the video watched to its end', lambda s: s['eggs'] == eggs + 20, 15)
        results.check('the demo video pays when watched to its end', state['eggs'] == eggs + 20,
                      'eggs %d -> %d' % (eggs, state['eggs']))
        page.wait('the video gone', lambda s: s['platform']['video'] is None, 10)
        page.press('offerWall')
        time.sleep(1.5)
        page.screenshot(os.path.join(out, 'host-03-offer-wall.png'))
        page.back_key()
        time.sleep(0.5)
        page.back_key()
        page.wait('the store closed', lambda s: 'Store' not in s['dialogs'])
        open_level_one(page)
        page.press('share')
        page.wait('the share bundle', lambda s: len(s['platform']['shares']) > 0, 10)
        end = time.time() + 10
        archives = []
        while time.time() < end and not archives:
            archives = [f for f in os.listdir(downloads) if f.endswith('.zip')]
            time.sleep(0.2)
        page.screenshot(os.path.join(out, 'host-04-shared.png'))
        contents = []
        if archives:
            with zipfile.ZipFile(os.path.join(downloads, archives[0])) as z:
                bad = z.testzip()
                contents = z.namelist() if bad is None else ['damaged: ' + bad]
        results.figures['shareDownload'] = {'files': archives, 'contents': contents}
        results.check('a share bundle arrives as a download', archives and any(c.endswith('/share.json') for c in contents),
                      '%s: %s' % (archives, contents))
        # A second tab on the same saves waits rather than write over the first one's.
        page.driver.switch_to.new_window('tab')
        page.open('?lang=en')
        time.sleep(2.0)
        notice = page.js("return document.getElementById('notice').textContent")
        results.check('a second tab does not start on the same saves', 'another tab' in notice and page.probe() is None,
                      notice.replace('\n', ' '))
    finally:
        page.close()


def run_without_storage(args, url, results):
    page = Page(args, url, without_storage=True)
    try:
        page.open('?lang=en')
        state = page.wait('the title without storage', lambda s: s['scene'] == 'StartSceneLayer' and s['loop']['drawn'] > 0, 30)
        kept = page.js('return Module.starveilSaves.kept')
        told = any('lost when the page closes' in m for m in state['messages'])
        time.sleep(0.5)
        page.screenshot(os.path.join(args.out, 'no-storage-01-title.png'))
        results.check('without storage the game says progress will not be kept', not kept and told,
                      'saves kept: %s; messages: %s' % (kept, state['messages']))
        # The notice may stand under the day's award: the next box is looked at too.
        page.press('messageOk')
        time.sleep(0.5)
        page.screenshot(os.path.join(args.out, 'no-storage-02-notice.png'))
        page.close_messages()
        page.press('playgame')
        page.wait('the map without storage', lambda s: s['scene'] == 'MapSceneLayer', 30)
        results.check('without storage the game plays on', True)
        # The same notice in Chinese, for a person to look at.
        page.open('?lang=zh')
        page.wait('the Chinese title without storage', lambda s: len(s['messages']) >= 2, 30)
        page.press('messageOk')
        time.sleep(0.5)
        page.screenshot(os.path.join(args.out, 'no-storage-03-notice-zh.png'))
    finally:
        page.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('--out', default='build/web-test')
    parser.add_argument('--port', type=int, default=0)
    parser.add_argument('--chromium', default=os.environ.get('STARVEIL_CHROMIUM'))
    parser.add_argument('--chromedriver', default=os.environ.get('STARVEIL_CHROMEDRIVER'))
    args = parser.parse_args()
    args.chromium = find_program(args.chromium, ['chromium', 'chromium-browser', 'google-chrome'])
    args.chromedriver = find_program(args.chromedriver, ['chromedriver'])
    os.makedirs(args.out, exist_ok=True)
    port = args.port or free_port()
    server = subprocess.Popen([sys.executable, os.path.join(HERE, 'serve.py'), args.page, str(port)],
                              stdout=subprocess.PIPE, text=True)
    results = Results()
    try:
        print(server.stdout.readline().strip(), flush=True)
        url = 'http://localhost:%d/' % port
        for step in (lambda: run_language(args, url, 'en', results), lambda: run_language(args, url, 'zh', results),
                     lambda: run_host(args, url, results), lambda: run_without_storage(args, url, results)):
            try:
                step()
            except Failure as e:
                results.check('unfinished', False, str(e))
    finally:
        server.terminate()
        server.wait()
    with open(os.path.join(args.out, 'results.json'), 'w') as f:
        json.dump({'checks': results.checks, 'figures': results.figures}, f, indent=2, ensure_ascii=False)
        f.write('\n')
    passed = sum(c['ok'] for c in results.checks)
    failed = len(results.checks) - passed
    print('Screenshots and results.json in %s' % args.out)
    print('%d passed, %d failed' % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
