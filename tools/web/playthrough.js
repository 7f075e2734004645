'use strict';

// Plays the web build through to the win screen in headless Chromium, by touch events alone, and checks it against the
// native game: the auto player plays natively first, its moves are replayed on the page tick for tick, and both must
// end with the same score and draw the same pictures on the way. The page must log no error.
//
//   node tools/web/playthrough.js [--seed N] [--site FOLDER] [--shots FOLDER] [--speed FACTOR] [--gpu 1]
//                                 [--memory GIGABYTES,...] [--collect SECONDS] [--timeline FILE]
//
// In the second level the page is told that the system is short of memory, as the phone's app passes it on, and must
// let go of what it keeps for later, a picture that it was decoding ahead and that lands after the next frame too, and
// play on as before.
//
// With --memory, it plays the whole game on the page's own clock as a device that says it has that many gigabytes,
// for each in turn, and prints the peak of the page's renderer's private memory over a blank page's, and what the page
// held then; --timeline writes what it sampled to FILE (a % in it becomes the gigabytes), and --collect has the page's
// garbage collected every SECONDS, to show what the collector leaves. No figure of it fails the test.
//
// With --speed, it measures instead how many ticks a second the page keeps up on its own clock through the whole game,
// with the processor slowed that many times. The page's canvas is drawn on the page's own thread, unless --gpu has
// Chromium's graphics process draw it, as a phone's graphics processor does; here that process draws with
// SwiftShader, on the machine's processor, which the slowing leaves alone.
// FOLDER defaults to build/web; it may be the assets of the phone's app.

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const readline = require('node:readline');
const {chromium} = require('playwright-core');

const options = {seed: '1', site: 'build/web', shots: 'build/web-shots'};
for (let i = 2; i < process.argv.length; i += 2)
    options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const stage = {width: 800, height: 480};
const settle = 30; // ticks after a screen appears before it is compared
const comingTicks = 75; // the three seconds after a screen comes, whose speed is reported on its own
const glowsAt = 375; // ticks into level 4, where with seed 1 the slots of the earrings glow and a held jewel too
const panelAt = 15; // ticks into the first level-end panel, whose backdrop hides the level that goes on beneath it
const trimAt = 100; // ticks into the second level, where the page is told that the system is short of memory
const allowedDifference = 6; // mean of all channels, out of 255
const allowedInTile = 25; // the same in the worst square of 16 pixels a side: a missing glow or tint shows there
const maxTicks = 60000;
const graphicsProcess = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];

function fail(message) {
    console.error('playthrough: ' + message);
    process.exit(1);
}

// The native game, through its driver: one command a line, one line of JSON back.
function driver(seed) {
    const child = spawn('build/quillaby-drive', ['--seed', seed], {stdio: ['pipe', 'pipe', 'inherit']});
    const lines = readline.createInterface({input: child.stdout});
    const waiting = [];
    let quitting = false;
    lines.on('line', (line) => waiting.shift()(JSON.parse(line)));
    const exited = new Promise((resolve) => child.on('exit', resolve));
    exited.then((code) => {
        if (waiting.length && !quitting)
            fail('the driver stopped with ' + code);
    });
    return {
        // The driver ends when the game quits.
        quits: (command) => {
            quitting = true;
            child.stdin.write(command + '\n');
            return exited;
        },
        ask: (command) =>
            new Promise((resolve) => {
                waiting.push(resolve);
                child.stdin.write(command + '\n');
            }),
        close: () => child.stdin.end(),
    };
}

// Whole stage units, so that both games get the very same touches. A rub is a finger that lands, moves and lifts.
// After the win, the app is paused and resumed, the back key leads to the question whether to leave, and a tap
// leaves.
async function recordNativeGame(shots) {
    const drive = driver(options.seed);
    const touches = []; // [tick, phase, x, y]: phase 0 down, 1 move, 2 up; or [tick, 'deactivate' | 'activate' | 'back']
    const checkpoints = [];
    const screens = [[0, 'loading']]; // [tick, screen] where each screen comes
    let fingerAt = null;
    let screen = 'loading', tick = 0, lastScreenAt = 0, pending = null;
    const send = async (phase, x, y) => {
        touches.push([tick, phase, x, y]);
        await drive.ask(['down', 'move', 'up'][phase] + ' ' + x + ' ' + y);
    };
    while (screen !== 'win') {
        if (tick > maxTicks)
            fail('the native game did not reach the win screen');
        const move = await drive.ask('next');
        const x = Math.round(move.x), y = Math.round(move.y);
        if (move.do === 'move') {
            // A browser sends no move that goes nowhere.
            if (!fingerAt)
                await send(0, x, y);
            else if (fingerAt[0] !== x || fingerAt[1] !== y)
                await send(1, x, y);
            fingerAt = [x, y];
        } else {
            if (fingerAt)
                await send(2, ...fingerAt);
            fingerAt = null;
            if (move.do === 'tap') {
                await send(0, x, y);
                await send(2, x, y);
            }
        }
        const answer = await drive.ask('tick 1');
        tick = answer.tick;
        if (answer.screen !== screen) {
            screen = answer.screen;
            lastScreenAt = tick;
            pending = screen;
            screens.push([tick, screen]);
        }
        if (pending && (tick - lastScreenAt >= settle || screen === 'win')) {
            const file = path.join(shots, `native-${tick}-${pending}.png`);
            await drive.ask('shot ' + file);
            checkpoints.push({tick, screen: pending, file});
            pending = null;
        }
        const looksAt = (screen === 'level4' && tick - lastScreenAt === glowsAt && 'level4-glows') ||
                        (screen === 'panel1' && tick - lastScreenAt === panelAt && 'panel1');
        if (looksAt) {
            const file = path.join(shots, `native-${tick}-${looksAt}.png`);
            await drive.ask('shot ' + file);
            checkpoints.push({tick, screen: looksAt, file});
        }
    }
    const {globals} = await drive.ask('globals');
    const won = tick;

    const wait = async (ticks) => {
        tick = (await drive.ask('tick ' + ticks)).tick;
    };
    const app = async (event) => {
        touches.push([tick, event]);
        await drive.ask(event);
    };
    const look = async (screen) => {
        const file = path.join(shots, `native-${tick}-${screen}.png`);
        await drive.ask('shot ' + file);
        checkpoints.push({tick, screen, file});
    };
    await wait(settle);
    await app('deactivate');
    await wait(settle);
    await app('activate');
    await wait(settle);
    await app('back');
    await wait(settle);
    await look('menu-after-back');
    await app('back');
    await wait(settle);
    await look('leave-question');
    const leave = {x: 516, y: 256};
    if ((await drive.ask(`at ${leave.x} ${leave.y}`)).name !== 'btnYes')
        fail('the question whether to leave has moved');
    await send(0, leave.x, leave.y);
    touches.push([tick, 2, leave.x, leave.y]);
    if ((await drive.quits(`up ${leave.x} ${leave.y}`)) !== 0)
        fail('the native game did not quit well');
    checkpoints.push({tick: tick + 1, quits: true});
    return {touches, checkpoints, screens, ticks: won, score: globals.finalScore};
}

// Debian's browser, or another named by $CHROMIUM.
function browserPath() {
    if (process.env.CHROMIUM)
        return process.env.CHROMIUM;
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        const file = path.join(folder, 'chromium');
        if (folder && fs.existsSync(file))
            return file;
    }
    fail('no chromium on the PATH');
}

// Besides the site's files, the server has a blank page, whose memory the page's is measured against.
const blankPage = 'blank-page-of-the-test.html';

function serve(folder) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\/+/, '');
        if (name === blankPage) {
            response.writeHead(200, {'Content-Type': 'text/html'}).end('<!DOCTYPE html><title>blank</title>');
            return;
        }
        const file = path.join(folder, name || 'index.html');
        if (!file.startsWith(path.resolve(folder) + path.sep) || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// How far two pictures are apart, worked out in the page: the mean difference of their channels.
async function difference(page, nativeFile, webShot) {
    const native = fs.readFileSync(nativeFile).toString('base64');
    return page.evaluate(async ([a, b]) => {
        const pixels = async (base64) => {
            const png = Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0));
            const picture = await createImageBitmap(new Blob([png], {type: 'image/png'}));
            const sheet = document.createElement('canvas');
            sheet.width = picture.width;
            sheet.height = picture.height;
            const drawing = sheet.getContext('2d');
            drawing.drawImage(picture, 0, 0);
            return drawing.getImageData(0, 0, sheet.width, sheet.height);
        };
        const [one, two] = [await pixels(a), await pixels(b)];
        if (one.width !== two.width || one.height !== two.height)
            return {mean: 255, worst: 255};
        const side = 16, across = Math.ceil(one.width / side);
        const tiles = new Float64Array(across * Math.ceil(one.height / side));
        let sum = 0;
        for (let y = 0; y < one.height; ++y) {
            for (let x = 0; x < one.width; ++x) {
                const i = 4 * (y * one.width + x);
                let apart = 0;
                for (let c = 0; c < 3; ++c)
                    apart += Math.abs(one.data[i + c] - two.data[i + c]);
                sum += apart;
                tiles[Math.floor(y / side) * across + Math.floor(x / side)] += apart;
            }
        }
        return {mean: sum / (one.width * one.height * 3), worst: Math.max(...tiles) / (side * side * 3)};
    }, [native, webShot.toString('base64')]);
}

// A browser's context as on a phone, which says that it has `deviceMemory` gigabytes if that is given.
async function newPhone(browser, deviceMemory) {
    const context = await browser.newContext({viewport: stage, deviceScaleFactor: 1, hasTouch: true, isMobile: true});
    if (deviceMemory)
        await context.addInitScript((gigabytes) => {
            Object.defineProperty(Navigator.prototype, 'deviceMemory', {get: () => gigabytes, configurable: true});
        }, deviceMemory);
    return context;
}

// The page's decoding worker, whose answers the test can hold back (`window.heldDecodes`), so that a picture is sure
// to land at a given moment. Once the page has a picture waiting behind one that is held, all are handed on.
function holdableDecodes() {
    const onTheirWay = new Set(), held = new Set(), answers = [];
    let all = false, watch = null;
    const hand = (event) => {
        onTheirWay.delete(event.data.id);
        return event;
    };
    window.heldDecodes = {
        early: false, // whether they were handed on because the page waited behind them
        holdAll() {
            all = true;
        },
        // Only those that are on their way now, from now on.
        holdOnTheirWay() {
            all = false;
            onTheirWay.forEach((id) => held.add(id));
            watch = setInterval(() => {
                if (window.quillaby.memory().queued > 0) {
                    this.early = true;
                    this.release();
                }
            }, 5);
            return held.size;
        },
        release() {
            all = false;
            held.clear();
            clearInterval(watch);
            for (const [answer, event] of answers.splice(0))
                answer(hand(event));
        },
    };
    window.Worker = class extends window.Worker {
        postMessage(message, transfer) {
            onTheirWay.add(message.id);
            super.postMessage(message, transfer);
        }
        set onmessage(answer) {
            super.onmessage = (event) => {
                if (all || held.has(event.data.id))
                    answers.push([answer, event]);
                else
                    answer(hand(event));
            };
        }
    };
}

// A phone's page, with the processor `slower` times slower, ready for its first touch; what the page reports as an
// error or a warning becomes a problem.
async function openPage(browser, url, problems, slower, deviceMemory, holdsDecodes) {
    const context = await newPhone(browser, deviceMemory);
    if (holdsDecodes)
        await context.addInitScript(holdableDecodes);
    const page = await context.newPage();
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
            problems.push(message.type() + ': ' + message.text());
    });
    page.on('pageerror', (error) => problems.push('error: ' + error.message));
    const input = await context.newCDPSession(page);
    if (slower > 1)
        await input.send('Emulation.setCPUThrottlingRate', {rate: slower});
    await page.goto(url);
    await page.waitForFunction(() => window.quillaby && window.quillaby.ready, null, {timeout: 60000});
    return {context, page, input};
}

// Plays the whole game on the page's own clock by the native game's touches: each is sent as a real touch event once
// the page has made as many ticks as the native game had when it touched. It returns three seconds into the win
// screen.
async function playOnOwnClock(page, input, native) {
    // Natively a module loads at once; on the page the clock goes on while it is fetched, and the game waits. The
    // touches of the next two seconds are sent ahead, each told which tick it belongs before, and wait on the page;
    // the clock is held at a tick whose touches have not come yet, and does not make up for it. The time that it was
    // held is the test's own and is left out.
    const reached = (count) => window.quillaby.ticks - window.quillaby.loadingTicks >= count;
    const touches = native.touches.filter(([tick, phase]) => typeof phase === 'number' && tick < native.ticks);
    const ahead = 50;
    await page.evaluate((tick) => (window.quillaby.holdAt = tick), touches[0][0]);
    for (let next = 0; next < touches.length;) {
        await page.waitForFunction(reached, touches[next][0] - ahead, {polling: 100, timeout: 0});
        const batch = touches.slice(next).filter(([tick]) => tick < touches[next][0] + ahead);
        await page.evaluate((ticks) => window.quillaby.touchesAt(ticks), batch.map(([tick]) => tick));
        for (const [, phase, x, y] of batch) {
            const type = ['touchStart', 'touchMove', 'touchEnd'][phase];
            await input.send('Input.dispatchTouchEvent', {type, touchPoints: phase === 2 ? [] : [{x, y}]});
        }
        next += batch.length;
        await page.waitForFunction((count) => window.quillaby.touches >= count, next, {timeout: 0});
        await page.evaluate((tick) => (window.quillaby.holdAt = tick), next < touches.length ? touches[next][0] : Infinity);
    }
    await page.waitForFunction(reached, native.ticks + comingTicks, {timeout: 0}); // and the win screen's first 3 s
}

// Plays the whole game on the page's own clock, with the processor slowed. It measures the ticks a second over the
// game, in each second, and in the seconds after each new screen comes.
async function measureSpeed(browser, url, native, problems) {
    const slower = Number(options.speed);
    const {context, page, input} = await openPage(browser, url, problems, slower);
    await playOnOwnClock(page, input, native);
    const held = await page.evaluate(() => window.quillaby.heldFrames);
    const heldTime = await page.evaluate(() => window.quillaby.heldTime);
    const loading = await page.evaluate(() => window.quillaby.loadingTicks);
    const score = await page.evaluate(() => window.quillaby.score());
    const times = await page.evaluate(() => window.quillaby.tickTimes);
    await context.close();

    // The page's ticks: times[n] is when tick n + 1 began, in milliseconds, on a clock that stood still while the page
    // was held. After the loading screen, the page is behind the native game by the ticks that the game's pack took
    // to come.
    const onPage = (tick) => (tick < native.screens[1][0] ? tick : tick + loading);
    const screenAt = (tick) => native.screens.findLast(([from]) => onPage(from) <= tick)[1];
    const rate = (from, to) => (to - from) / ((times[to] - times[from]) / 1000);
    const upTo = Math.min(onPage(native.ticks), times.length - 1);
    const whole = rate(0, upTo);
    // Before the menu shows, the page starts, the game's pack comes, the menu's pictures are decoded and its first frame
    // is drawn, the loading screen still on the screen; so this counts from the menu's second tick (times[n] is when
    // tick n + 1 began), which waits for the drawing of its first frame.
    const played = rate(onPage(native.screens[1][0]), upTo);
    let worst = {rate: Infinity};
    for (let from = 0, to = 0; from < upTo; ++from) {
        while (to < upTo && times[to] - times[from] < 1000)
            ++to;
        if (times[to] - times[from] < 1000)
            break;
        if (to - from < worst.rate)
            worst = {rate: to - from, from, screen: screenAt(from)};
    }
    console.log(`${whole.toFixed(2)} ticks a second over the whole game, the processor ${slower} times slower, and ` +
                `${played.toFixed(2)} once the menu shows; ` +
                `the worst second ${worst.rate} ticks, from tick ${worst.from} on ${worst.screen}; ` +
                `${loading} ticks while the game's pack came`);
    const coming = [], settled = [];
    native.screens.slice(1).forEach(([tick, screen], at, screens) => {
        const from = onPage(tick), after = Math.min(from + comingTicks, times.length - 1);
        const until = Math.min(at + 1 < screens.length ? onPage(screens[at + 1][0]) : upTo, upTo);
        if (after > from)
            coming.push([screen, tick, rate(from, after)]);
        if (until > after + 25)
            settled.push([screen, rate(after, until)]);
    });
    const listed = (rates) => rates.map(([screen, ...rest]) => `${screen} ${rest.at(-1).toFixed(1)}`).join(', ');
    console.log('in the 3 s after each screen comes: ' + listed(coming));
    console.log('on each screen after those: ' + listed(settled));
    console.log(`web: score ${score} on the win screen, natively ${native.score}; the clock was held in ${held} frames ` +
                `(${(heldTime / 1000).toFixed(1)} s), which the figures leave out`);
    if (whole < 24.5)
        problems.push(`only ${whole.toFixed(1)} ticks a second over the game`);
    // Not the first, the menu: its first frame ends the load of the game's pack, and waits for all its pictures.
    for (const [screen, tick, ticks] of coming.slice(1))
        if (ticks < 24)
            problems.push(`only ${ticks.toFixed(1)} ticks a second while ${screen} came at tick ${tick}`);
    if (score !== native.score)
        problems.push(`the score is ${score}, natively ${native.score}`);
}

const mebibytes = (bytes) => (bytes / (1 << 20)).toFixed(1);

// What a process alone has written to, in bytes, which no other process shares: its private memory, as far as it is
// in memory at all.
function privateDirty(pid) {
    try {
        const match = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Private_Dirty:\s+(\d+) kB/m);
        return match ? Number(match[1]) * 1024 : 0;
    } catch {
        return 0;
    }
}

// The renderer process that runs a page, with its private memory just before it was found: the one that grows by a
// block that the page writes to, which the page then lets go again.
async function rendererOf(browser, page) {
    const session = await browser.newBrowserCDPSession();
    const {processInfo} = await session.send('SystemInfo.getProcessInfo');
    await session.detach();
    const before = new Map(processInfo.filter(({type}) => type === 'renderer').map(({id}) => [id, privateDirty(id)]));
    const block = 64 << 20;
    await page.evaluate((bytes) => (window.blockOfTheTest = new Uint8Array(bytes).fill(1)).length, block);
    const grown = [...before].filter(([pid, bytes]) => privateDirty(pid) - bytes > 0.9 * block);
    await page.evaluate(() => (window.blockOfTheTest = null));
    const collector = await page.context().newCDPSession(page);
    await collector.send('HeapProfiler.collectGarbage');
    await collector.detach();
    if (grown.length !== 1)
        fail('cannot tell which process runs the page');
    return {pid: grown[0][0], before: grown[0][1]};
}

// Plays the whole game on the page's own clock, as `deviceMemory` gigabytes' phone, and measures the private memory of
// the page's renderer process through it, against a blank page's; the page's own count of what it holds is taken
// every second, with the size of the heaps of its script, and the one nearest the peak is printed. With `--collect S`
// the page's garbage is collected every S seconds, so that the peak that a run reaches without shows what the
// collector had not taken.
async function measureMemory(browser, url, native, problems, deviceMemory) {
    const blankContext = await newPhone(browser, deviceMemory);
    const blank = await blankContext.newPage();
    await blank.goto(new URL(blankPage, url).href);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const blankBytes = (await rendererOf(browser, blank)).before;
    await blankContext.close();

    const {context, page, input} = await openPage(browser, url, problems, 1, deviceMemory);
    const {pid} = await rendererOf(browser, page);
    const session = await context.newCDPSession(page);
    const peak = {bytes: 0, at: 0};
    const samples = [];
    const sampling = setInterval(() => {
        const bytes = privateDirty(pid);
        samples.push([Date.now(), bytes]);
        if (bytes > peak.bytes)
            Object.assign(peak, {bytes, at: Date.now()});
    }, 100);
    const counts = [];
    let counting = true;
    const count = async () => {
        const at = Date.now();
        const [held, heap] = await Promise.all([
            page.evaluate(() => {
                const {memory, ticks, loadingTicks} = window.quillaby;
                return {...memory(), tick: ticks - loadingTicks};
            }),
            session.send('Runtime.getHeapUsage'),
        ]);
        counts.push({at, bytes: privateDirty(pid), heap, ...held});
    };
    const countingDone = (async () => {
        let collected = Date.now();
        while (counting) {
            await count();
            if (options.collect && Date.now() - collected >= 1000 * Number(options.collect)) {
                await session.send('HeapProfiler.collectGarbage');
                collected = Date.now();
            }
            await new Promise((resolve) => setTimeout(resolve, 1000));
        }
    })();
    await playOnOwnClock(page, input, native);
    counting = false;
    await countingDone;
    clearInterval(sampling);
    const score = await page.evaluate(() => window.quillaby.score());
    if (score !== native.score)
        problems.push(`the score is ${score}, natively ${native.score}`);
    const played = await page.evaluate(() => window.quillaby.sounds);
    if (played.undecodable > 0 || played.started === 0)
        problems.push('the sounds do not all play');
    const onWin = privateDirty(pid);
    await session.send('HeapProfiler.collectGarbage');
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const collected = privateDirty(pid);
    await context.close();
    if (options.timeline) {
        const timeline = {samples, counts, screens: native.screens};
        fs.writeFileSync(options.timeline.replace('%', deviceMemory), JSON.stringify(timeline));
    }

    const MiB = (bytes) => mebibytes(bytes) + ' MiB';
    const nearest = (at) => counts.reduce((best, one) => (Math.abs(one.at - at) < Math.abs(best.at - at) ? one : best));
    const atPeak = nearest(peak.at);
    const screen = native.screens.findLast(([from]) => from <= atPeak.tick)[1];
    const collecting = options.collect ? `, its garbage collected every ${options.collect} s` : '';
    console.log(`memory at ${deviceMemory} GB${collecting}: the page's renderer peaks at ${MiB(peak.bytes)}, about ` +
                `tick ${atPeak.tick} on ${screen}; a blank page's ${MiB(blankBytes)}; so the game costs ` +
                `${MiB(peak.bytes - blankBytes)}`);
    const {pictures, bitmaps, sounds, heap} = atPeak;
    console.log(`  nearest the peak (${MiB(atPeak.bytes)}): the game's memory ${MiB(atPeak.wasm)}; ` +
                `${pictures.count} decoded pictures ${MiB(pictures.bytes)}, ${pictures.idle} of them used by no ` +
                `bitmap ${MiB(pictures.idleBytes)}; ${bitmaps.count} scaled bitmaps ${MiB(bitmaps.bytes)}; the ` +
                `canvases ${MiB(atPeak.canvases)}; ${sounds.count} decoded sounds ${MiB(sounds.bytes)}, ` +
                `${sounds.music} of them music; the script's heap ${MiB(heap.usedSize)} of ${MiB(heap.totalSize)}, ` +
                `its arrays ${MiB(heap.backingStorageSize || 0)}; ${atPeak.decoding} pictures decoding, ` +
                `${MiB(atPeak.workerFiles)} of files handed to the worker, ${atPeak.workers} workers so far`);
    const most = (key) => MiB(counts.reduce((top, one) => Math.max(top, key(one)), 0));
    console.log(`  the most in the game: decoded pictures ${most((one) => one.pictures.bytes)}, scaled bitmaps ` +
                `${most((one) => one.bitmaps.bytes)}, decoded sounds ${most((one) => one.sounds.bytes)}, the ` +
                `script's heap ${most((one) => one.heap.usedSize)} and its arrays ` +
                `${most((one) => one.heap.backingStorageSize || 0)}`);
    console.log(`  on the win screen ${MiB(onWin)}, and ${MiB(collected)} once the page's garbage is collected`);
    return peak.bytes - blankBytes;
}

// Replays the native game's touches on the page, tick for tick, and compares.
async function playStepped(browser, url, native, shots, problems) {
    const {context, page, input} = await openPage(browser, url, problems, 1, undefined, true);

    // As the phone's app passes on Android's onTrimMemory, at TRIM_MEMORY_RUNNING_CRITICAL: the page must let go of
    // what it keeps only in case it is wanted again, and play on as before. That takes in a picture that it is still
    // decoding ahead, which lands after the trim and the next frame: the worker's answers are held from when one is on
    // its way, which is soon while pictures are left to decode ahead, until after that frame.
    const trimTick = native.screens.find(([, screen]) => screen === 'level2')[0] + trimAt;
    const trim = async () => {
        await page.evaluate(() => window.heldDecodes.holdAll());
        await page.waitForFunction(() => {
            const {decoding, ahead} = window.quillaby.memory();
            return decoding > 0 || ahead === 0;
        });
        const onItsWay = await page.evaluate(() => window.heldDecodes.holdOnTheirWay());
        const gone = await page.evaluate(() => window.quillaby.trimMemory(15));
        await stepTo(tick + 1); // which frees the bitmaps, and the pictures that only they used
        const early = await page.evaluate(() => {
            window.heldDecodes.release();
            return window.heldDecodes.early;
        });
        const left = await page.evaluate(() => window.quillaby.memory().pictures);
        const trimmed = await page.evaluate(() => window.quillaby.trimmed);
        console.log(`trimmed at tick ${trimTick}: ${trimmed.pictures} decoded pictures ` +
                    `(${(trimmed.bytes / 1e6).toFixed(1)} MB) and ${gone.bitmaps} bitmaps let go, ` +
                    `${gone.sounds} decoded effects and ${gone.notAhead} pictures no longer decoded ahead, ` +
                    `${onItsWay} on the way${early ? ', which the next frame waited behind' : ''}; ` +
                    `${left.count} pictures left, ${left.idle} of them used by no bitmap`);
        if (gone.pictures === 0 || gone.bitmaps === 0 || left.idle > 0)
            problems.push('the page did not let go of what it kept for later');
    };
    let trimmed = false;

    let tick = 0, touched = 0, next = 0, score = null;
    const stepTo = (target) => page.evaluate((count) => window.quillaby.step(count), target - tick).then(() => {
        tick = target;
    });
    for (const checkpoint of native.checkpoints) {
        while (tick < checkpoint.tick) {
            for (; next < native.touches.length && native.touches[next][0] === tick; ++next) {
                const [, phase, x, y] = native.touches[next];
                if (phase === 'back') {
                    await page.keyboard.press('Escape');
                } else if (typeof phase === 'string') {
                    // What the phone's Activity calls on pausing and resuming.
                    await page.evaluate((event) => window.quillaby[event](), phase);
                } else {
                    const type = ['touchStart', 'touchMove', 'touchEnd'][phase];
                    await input.send('Input.dispatchTouchEvent', {type, touchPoints: phase === 2 ? [] : [{x, y}]});
                    ++touched;
                }
            }
            if (touched)
                await page.waitForFunction((count) => window.quillaby.touches >= count, touched);
            if (!trimmed && tick >= trimTick) {
                trimmed = true;
                await trim();
                continue;
            }
            const upTo = Math.min(next < native.touches.length ? native.touches[next][0] : Infinity, checkpoint.tick,
                                  trimmed ? Infinity : trimTick);
            await stepTo(Math.max(upTo, tick + 1));
        }
        if (checkpoint.quits) {
            const quit = await page.evaluate(() => window.quillaby.hasQuit);
            console.log(`quits at tick ${checkpoint.tick}: ${quit ? 'yes' : 'no'}`);
            if (!quit)
                problems.push('the page did not quit when the game did');
            continue;
        }
        if (checkpoint.screen === 'win')
            score = await page.evaluate(() => window.quillaby.score());
        const shot = await page.screenshot();
        fs.writeFileSync(path.join(shots, `web-${checkpoint.tick}-${checkpoint.screen}.png`), shot);
        const apart = await difference(page, checkpoint.file, shot);
        const figures = `${apart.mean.toFixed(2)} on the whole, ${apart.worst.toFixed(1)} in the worst tile`;
        console.log(`${checkpoint.screen} at tick ${checkpoint.tick}: apart by ${figures}`);
        if (apart.mean > allowedDifference || apart.worst > allowedInTile)
            problems.push(`${checkpoint.screen} at tick ${checkpoint.tick} looks different (${figures})`);
    }
    const misses = await page.evaluate(() => window.quillaby.misses);
    console.log(`web: score ${score} on the win screen; ${tick} ticks and ${touched} touch events in all`);
    const times = (await page.evaluate(() => window.quillaby.frameTimes)).sort((a, b) => a - b);
    const share = (ms) => times.filter((time) => time > ms).length / times.length;
    console.log(`frames: median ${times[times.length >> 1].toFixed(1)} ms, 99th percentile ` +
                `${times[Math.floor(times.length * 0.99)].toFixed(1)} ms, longest ${times.at(-1).toFixed(0)} ms, ` +
                `${(100 * share(40)).toFixed(1)} % over 40 ms`);
    if (score !== native.score)
        problems.push(`the score is ${score}, natively ${native.score}`);
    if (misses.length)
        problems.push('the art missed ' + misses.join(', '));
    const sounds = await page.evaluate(() => window.quillaby.sounds);
    console.log(`sounds: ${sounds.started} started, ${sounds.undecodable} that could not be decoded`);
    if (sounds.undecodable > 0 || sounds.started === 0)
        problems.push('the sounds do not all play');
    await context.close();
}

async function main() {
    const shots = path.resolve(options.shots);
    fs.mkdirSync(shots, {recursive: true});
    const started = Date.now();
    const native = await recordNativeGame(shots);
    console.log(`native: win after ${native.ticks} ticks and ${native.touches.length} touches, score ` +
                `${native.score} (${((Date.now() - started) / 1000).toFixed(0)} s)`);

    const server = await serve(path.resolve(options.site));
    const root = process.getuid && process.getuid() === 0;
    const browser = await chromium.launch({
        executablePath: browserPath(),
        args: [...(options.gpu ? graphicsProcess : ['--disable-gpu']), '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run',
               '--autoplay-policy=no-user-gesture-required', ...(root ? ['--no-sandbox'] : [])],
    });
    const problems = [];
    try {
        const site = `http://127.0.0.1:${server.address().port}/index.html?seed=${options.seed}`;
        if (options.memory)
            for (const gigabytes of options.memory.split(','))
                await measureMemory(browser, site, native, problems, Number(gigabytes));
        else if (options.speed)
            await measureSpeed(browser, site + '&times', native, problems);
        else
            await playStepped(browser, site + '&clock=stepped', native, shots, problems);
    } finally {
        await browser.close();
        server.close();
    }
    for (const problem of problems)
        console.error('playthrough: ' + problem);
    console.log(`${problems.length ? 0 : 1} passed, ${problems.length ? 1 : 0} failed`);
    process.exit(problems.length ? 1 : 0);
}

main().catch((error) => fail(error.stack || String(error)));
