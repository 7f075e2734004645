'use strict';

// The page around the game: it draws the game's frames on a canvas, plays its sounds, and passes on touches, the back
// key and the app's lifecycle. Everything the game decides is decided in quillaby.wasm.
//
// `?seed=N` fixes the seed; `?clock=stepped` stops the clock, which then moves only by `quillaby.step(ticks)`;
// `?times` keeps when each tick began.
(() => {
    const tickMilliseconds = 40, catchUpMilliseconds = 500;
    const widestScreen = 1920;
    // The decoded images that are kept: six screens, or four million pixels for each gigabyte that the device says it
    // has, up to the eight that a browser owns to at most, if that is more; but only two million for each on a device
    // of two or less, where what the page needs anyway weighs most; four million where it does not say.
    const gigabytes = Math.min(8, navigator.deviceMemory || 2);
    const keptScreens = 6, keptPixels = (gigabytes > 2 ? 4e6 : 2e6) * gigabytes;
    const params = new URLSearchParams(location.search);
    const stepped = params.get('clock') === 'stepped';
    const timed = params.has('times'); // keeps when each tick began, for a test of how fast the page is
    const phone = window.QuillabyAndroid; // the app's own bridge, only on the phone
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d', {alpha: false});

    let game = null; // the game's exports
    let started = false;
    let quitting = false;
    let active = true;

    const bytes = (at, length) => new Uint8Array(game.memory.buffer, at, length);
    const text = (at, length) => new TextDecoder().decode(bytes(at, length));
    const copyIn = (data) => {
        const at = game.quillaby_alloc(data.length);
        bytes(at, data.length).set(data);
        return at;
    };

    // Sound. An effect of half a second or less is decoded at once, as soon as a touch has let sound begin, and kept;
    // a longer one is decoded when it is played, and kept after it stops only while those played last fit in a few
    // megabytes. Music is decoded as it plays, a second at a time, a few seconds ahead, where the browser decodes
    // Vorbis packets; elsewhere it is decoded whole while it plays. A whole track would take 12 to 20 MB, and its
    // decoding as much again for a moment.
    const keptSeconds = 0.5, musicAhead = 3, musicPiece = 1; // seconds
    const playedBytes = 2 << 20; // of the longer effects, decoded, that are kept after they stop
    const musicRate = 44100; // of the game's music, which the context mixes at, so that it plays without resampling
    const sound = {context: null, recordings: [], channels: new Map(), streams: null, played: 0};

    function audioContext() {
        if (!sound.context) {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (Context) {
                try {
                    sound.context = new Context({sampleRate: musicRate});
                } catch (unsupported) {
                    sound.context = new Context();
                }
            }
            const music = {codec: 'vorbis', sampleRate: musicRate, numberOfChannels: 2};
            sound.streams = typeof AudioDecoder === 'function' && sound.context
                                ? AudioDecoder.isConfigSupported(music).then(({supported}) => supported, () => false)
                                : Promise.resolve(false);
        }
        return sound.context;
    }

    // An Ogg Vorbis file in the game's memory: its headers, and its packets, each as the pieces of the file that make
    // it up, with the frames decoded by the end of the page that it ends on; or null if it is not one. A decoder of
    // packets is given the headers first, one after the other with their lengths before them. The game's memory may
    // have grown, and moved, by the time that a packet is read.
    function readVorbis(at, length) {
        const file = bytes(at, length);
        const view = new DataView(file.buffer, file.byteOffset, file.byteLength);
        const packets = [];
        let pieces = [];
        for (let page = 0; page + 27 <= file.length;) {
            if (view.getUint32(page, true) !== 0x5367674f) // "OggS"
                return null;
            const segments = file[page + 26], granule = Number(view.getBigInt64(page + 6, true));
            let body = page + 27 + segments;
            for (let segment = 0; segment < segments && body <= file.length; ++segment) {
                const lace = file[page + 27 + segment];
                pieces.push([body, lace]);
                body += lace;
                if (lace < 255) {
                    packets.push({pieces, granule});
                    pieces = [];
                }
            }
            page = body;
        }
        const packet = ({pieces}) => {
            const now = bytes(at, length);
            if (pieces.length === 1)
                return now.subarray(pieces[0][0], pieces[0][0] + pieces[0][1]);
            const whole = new Uint8Array(pieces.reduce((sum, [, size]) => sum + size, 0));
            let into = 0;
            for (const [from, size] of pieces) {
                whole.set(now.subarray(from, from + size), into);
                into += size;
            }
            return whole;
        };
        if (packets.length < 4)
            return null;
        const [identification, comment, setup] = packets.slice(0, 3).map((header) => packet(header).slice());
        if (identification.length < 16 || identification[0] !== 1)
            return null;
        const lacing = (length) => [...new Array(Math.floor(length / 255)).fill(255), length % 255];
        return {
            channels: identification[11],
            rate: new DataView(identification.buffer).getUint32(12, true),
            frames: packets.at(-1).granule,
            headers: new Uint8Array([2, ...lacing(identification.length), ...lacing(comment.length), ...identification,
                                     ...comment, ...setup]),
            packets: packets.slice(3),
            packet,
        };
    }

    function decode(recording) {
        if (!recording.buffer) {
            const audio = audioContext();
            const ogg = bytes(recording.at, recording.length).slice().buffer;
            const failed = () => {
                ++window.quillaby.sounds.undecodable;
                return null;
            };
            const decoding = audio ? audio.decodeAudioData(ogg).catch(failed) : Promise.resolve(null);
            const held = decoding.then((buffer) => {
                if (recording.buffer === held)
                    recording.decoded = buffer;
                return buffer;
            });
            recording.buffer = held;
        }
        return recording.buffer;
    }

    function endChannel(id) {
        const channel = sound.channels.get(id);
        if (!channel)
            return;
        sound.channels.delete(id);
        channel.ended = true;
        if (channel.stop)
            channel.stop();
        const recording = channel.recording;
        recording.playedLast = ++sound.played;
        if (!recording.kept)
            forgetSounds(recording.music ? 0 : playedBytes);
    }

    // The recordings decoded only for playing that no channel plays, the least lately played first, until those left
    // fit in `bytes`; how many went.
    function forgetSounds(bytes) {
        const playing = new Set([...sound.channels.values()].map((channel) => channel.recording));
        const idle = sound.recordings.filter((recording) => recording && !recording.kept && recording.buffer &&
                                                            !playing.has(recording));
        idle.sort((one, other) => other.playedLast - one.playedLast);
        let held = 0, forgotten = 0;
        for (const recording of idle) {
            const size = recording.decoded ? 4 * recording.decoded.length * recording.decoded.numberOfChannels : 0;
            if (!recording.music && held + size <= bytes) {
                held += size;
                continue;
            }
            recording.buffer = null;
            recording.decoded = null;
            ++forgotten;
        }
        return forgotten;
    }

    function playWhole(id, channel, buffer, repeats) {
        const audio = sound.context;
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(channel.gain);
        source.onended = () => endChannel(id);
        source.loop = repeats > 0;
        source.start();
        if (repeats > 0)
            source.stop(audio.currentTime + (repeats + 1) * buffer.duration);
        channel.stop = () => {
            source.onended = null;
            source.stop();
            source.disconnect();
        };
        ++window.quillaby.sounds.started;
    }

    // Music as it is decoded: the decoder's frames fill a buffer of a second, which is then given its place in time
    // right after the one before, and filled again once it has played. Each time through starts a fresh decoding, so
    // that it sounds as the whole track looped does; it carries on in the same buffer, so that nothing is heard
    // between.
    function playStreamed(id, channel, vorbis, repeats) {
        const audio = sound.context;
        const pieceFrames = Math.round(musicPiece * vorbis.rate);
        const spare = [], playing = new Set();
        let piece = null, filled = 0; // the buffer that the decoder fills
        let begin = null, scheduled = 0; // the context's time of the first frame, and the frames given a time since
        let plays = 0, next = 0, decoded = 0, flushing = false, finished = false; // of this time through
        const decoder = new AudioDecoder({
            output(data) {
                const frames = Math.max(0, Math.min(data.numberOfFrames, vorbis.frames - decoded));
                for (let done = 0; done < frames;) {
                    piece ||= spare.pop() || new AudioBuffer({length: pieceFrames, numberOfChannels: vorbis.channels,
                                                              sampleRate: vorbis.rate});
                    const count = Math.min(frames - done, pieceFrames - filled);
                    for (let plane = 0; plane < vorbis.channels; ++plane)
                        data.copyTo(piece.getChannelData(plane).subarray(filled, filled + count),
                                    {planeIndex: plane, format: 'f32-planar', frameOffset: done, frameCount: count});
                    filled += count;
                    done += count;
                    if (filled === pieceFrames)
                        schedule();
                }
                decoded += frames;
                data.close();
                feed();
            },
            error() {
                if (!channel.ended) {
                    ++window.quillaby.sounds.undecodable;
                    endChannel(id);
                }
            },
        });
        const configure = () =>
            decoder.configure({codec: 'vorbis', sampleRate: vorbis.rate, numberOfChannels: vorbis.channels,
                               description: vorbis.headers});
        const schedule = () => {
            const source = audio.createBufferSource();
            source.buffer = piece;
            source.connect(channel.gain);
            if (begin === null || begin + scheduled / vorbis.rate < audio.currentTime) { // first, or late
                if (begin === null)
                    ++window.quillaby.sounds.started;
                begin = audio.currentTime - scheduled / vorbis.rate;
            }
            source.start(begin + scheduled / vorbis.rate, 0, filled / vorbis.rate);
            scheduled += filled;
            playing.add(source);
            source.onended = () => {
                playing.delete(source);
                spare.push(source.buffer);
                if (finished && playing.size === 0)
                    endChannel(id);
            };
            piece = null;
            filled = 0;
        };
        // Packets go to the decoder while what they make would begin to play within a few seconds.
        const feed = () => {
            while (!flushing && !finished && decoder.decodeQueueSize < 16) {
                const fed = plays * vorbis.frames + (next > 0 ? vorbis.packets[next - 1].granule : 0);
                if (begin !== null ? begin + fed / vorbis.rate > audio.currentTime + musicAhead
                                   : fed > musicAhead * vorbis.rate)
                    return;
                if (next === vorbis.packets.length) {
                    flushing = true;
                    decoder.flush().then(() => {
                        if (channel.ended)
                            return;
                        flushing = false;
                        next = 0;
                        decoded = 0;
                        if (++plays <= repeats) {
                            decoder.reset();
                            configure();
                            feed();
                        } else {
                            finished = true;
                            if (filled > 0)
                                schedule();
                            else if (playing.size === 0)
                                endChannel(id);
                        }
                    }, () => {});
                    return;
                }
                const data = vorbis.packet(vorbis.packets[next]);
                decoder.decode(new EncodedAudioChunk({type: 'key', timestamp: next, data}));
                ++next;
            }
        };
        configure();
        feed();
        const feeding = setInterval(feed, 200);
        channel.stop = () => {
            clearInterval(feeding);
            if (decoder.state !== 'closed')
                decoder.close();
            for (const source of playing) {
                source.onended = null;
                source.stop();
                source.disconnect();
            }
        };
    }

    const soundImports = {
        loadSound(id, at, length, whilePlaying) {
            const vorbis = whilePlaying ? null : readVorbis(at, length);
            const kept = !whilePlaying && (!vorbis || vorbis.frames <= keptSeconds * vorbis.rate);
            sound.recordings[id] = {at, length, kept, music: whilePlaying !== 0, buffer: null, decoded: null};
            if (kept && sound.context)
                decode(sound.recordings[id]);
        },
        playSound(id, recordingId, repeats, volume) {
            const recording = sound.recordings[recordingId];
            const channel = {recording, volume, startedAt: performance.now(), ended: false, stop: null, gain: null};
            sound.channels.set(id, channel);
            const audio = audioContext();
            if (!audio)
                return endChannel(id);
            const begin = (play) => {
                if (channel.ended)
                    return;
                channel.gain = audio.createGain();
                channel.gain.gain.value = channel.volume;
                channel.gain.connect(audio.destination);
                play();
            };
            sound.streams.then((streams) => {
                const vorbis = streams && recording.music && readVorbis(recording.at, recording.length);
                if (vorbis)
                    return begin(() => playStreamed(id, channel, vorbis, repeats));
                decode(recording).then((buffer) => {
                    if (!buffer)
                        return endChannel(id);
                    begin(() => playWhole(id, channel, buffer, repeats));
                });
            });
        },
        stopSound: endChannel,
        stopAllSounds() {
            for (const id of [...sound.channels.keys()])
                endChannel(id);
        },
        setSoundVolume(id, volume) {
            const channel = sound.channels.get(id);
            if (!channel)
                return;
            channel.volume = volume;
            if (channel.gain)
                channel.gain.gain.value = volume;
        },
        isSoundPlaying: (id) => (sound.channels.has(id) ? 1 : 0),
        soundPosition(id) {
            const channel = sound.channels.get(id);
            return channel ? performance.now() - channel.startedAt : 0;
        },
    };

    // Browsers let sound begin only from a touch.
    function wakeSound() {
        const audio = audioContext();
        if (audio && audio.state === 'suspended' && active)
            audio.resume().catch(() => {});
        for (const recording of sound.recordings)
            if (recording && recording.kept)
                decode(recording);
    }

    // Modules: their packs are fetched from beside the page, and handed over between two frames. The first screen of
    // a new one is not shown before its pictures are decoded, which the promise is of: until then the loading screen
    // stays, as it did while the pack came.
    const loads = {fetching: new Set(), answers: []};

    function answerLoads() {
        let arrived = false;
        for (const [request, pack] of loads.answers.splice(0)) {
            if (pack)
                game.quillaby_module_loaded(request, ...pack);
            else
                game.quillaby_module_loaded(request, 0, -1);
            arrived ||= pack !== null;
            decodeAhead();
        }
        if (!arrived)
            return null;
        const at = game.quillaby_shown_images(canvas.width, canvas.height);
        const shown = new Int32Array(game.memory.buffer, at, game.quillaby_shown_images_length()).slice();
        return Promise.all(Array.from(shown, (image) => {
            const entry = decodeImage(image);
            entry.idleSince = ++idleImages;
            return entry.decoding;
        }));
    }

    const fetchBytes = (name) =>
        fetch(name).then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(response.status)));

    // A module's pack, as [where, length] in the game's memory. Where its length is known, it is read straight into
    // the game's memory as it comes, so that it is never held twice; a pack is most of what the page holds.
    async function fetchPack(name) {
        const response = await fetch(name);
        if (!response.ok)
            throw response.status;
        const length = Number(response.headers.get('Content-Length'));
        if (!response.body || !(length > 0) || response.headers.get('Content-Encoding')) {
            const pack = new Uint8Array(await response.arrayBuffer());
            return [copyIn(pack), pack.length];
        }
        const at = game.quillaby_alloc(length);
        try {
            let into = 0;
            for (const reader = response.body.getReader();;) {
                const {done, value} = await reader.read();
                if (done)
                    break;
                if (into + value.length > length)
                    throw new Error('the pack is longer than it said');
                bytes(at + into, value.length).set(value);
                into += value.length;
            }
            if (into !== length)
                throw new Error('the pack is shorter than it said');
        } catch (error) {
            game.quillaby_free(at);
            throw error;
        }
        return [at, length];
    }

    const pageImports = {
        loadModule(request, at, length) {
            const loading = fetchPack(text(at, length) + '.pack')
                .catch(() => null)
                .then((pack) => {
                    loads.answers.push([request, pack]);
                    loads.fetching.delete(loading);
                });
            loads.fetching.add(loading);
        },
        openLink(at, length) {
            const url = text(at, length);
            if (phone)
                phone.openLink(url);
            else
                window.open(url, '_blank', 'noopener');
        },
        setCursor(cursor) {
            canvas.style.cursor = ['default', 'pointer', 'none'][cursor] || 'default';
        },
        keepAwake() {
            if (!phone && navigator.wakeLock)
                navigator.wakeLock.request('screen').catch(() => {});
        },
        quit: () => stop(),
        reportError(at, length) {
            console.error('quillaby: ' + text(at, length));
        },
        reportMiss(at, length) {
            const miss = text(at, length);
            window.quillaby.misses.push(miss);
            console.warn('quillaby: the art has no ' + miss);
        },
        ...soundImports,
    };

    // The little of a system that the C++ library asks for: its error output goes to the console.
    const systemImports = {
        fd_write(fd, vectors, count, written) {
            const view = new DataView(game.memory.buffer);
            let total = 0, message = '';
            for (let i = 0; i < count; ++i) {
                const at = view.getUint32(vectors + 8 * i, true), length = view.getUint32(vectors + 8 * i + 4, true);
                message += text(at, length);
                total += length;
            }
            view.setUint32(written, total, true);
            (fd === 2 ? console.error : console.log)(message.trimEnd());
            return 0;
        },
        fd_close: () => 0,
        fd_seek: () => 70, // not seekable
    };

    // The screen. The browser decodes each image once while bitmaps made of it are kept, and scales it to each size
    // that the game asks for; the game filters those that need it. Bitmaps are kept until the game frees them.
    // image -> {image, picture (null while it decodes), scale, users, pixels, decoding, idleSince, ahead: only the
    // decoding ahead has asked for it}
    const images = new Map();
    const bitmaps = new Map(); // handle -> {picture, source: the image's entry, own}
    // The pixels of the decoded images, asked for in every idle turn, and worked out again only after one has come or
    // gone.
    const decoded = {pixels: 0, changed: true, trimmed: false};

    // The art is stored for a screen 1920 wide. On a smaller one an image is kept as much smaller as the screen is,
    // which is as much as it can show, so that bitmaps are made from fewer pixels and more images stay decoded; one
    // decoded for a smaller screen is decoded again for a larger. A large image comes in bands from the top down,
    // which are decoded side by side and put together.
    const artScreen = 1920;
    const bandRows = 128; // of a large image's bands, as the game stores them
    const artScale = () => Math.min(1, canvas.width / artScreen);
    // Whether an image is kept at the screen's scale: not a small one, nor one that would lose little, which stay
    // whole.
    const shrinksAt = (scale, width, height) => scale <= 0.9 && width * height * scale * scale >= 4096;
    // The pixels that an image is kept at, about.
    function keptPixelsOf(image) {
        const scale = artScale(), width = game.quillaby_image_width(image), height = game.quillaby_image_height(image);
        return width * height * (shrinksAt(scale, width, height) ? scale * scale : 1);
    }

    // The pictures are decoded by a worker. The browser decodes a blob on a thread of its own, but scales it and hands
    // it back in the turn of the thread that asked, which on a slow phone is time that the page's frames then lack;
    // and it reads a blob back in the page's turn only after the touches, so that pictures asked for while a finger is
    // down would come late. The worker is made from the function below, so that it needs no file of its own.
    //
    // A message is a picture: {id, files: an ArrayBuffer of each band, top to bottom (one for a picture without bands),
    // kept: for each, the size that it is decoded at, or null for its own}. The answer is {id, picture}, an image
    // bitmap of the bands one below the other, or {id} alone if a file cannot be decoded.
    function decoderWorker() {
        // The blob takes a copy of the file, whose buffer is then let go at once: a worker makes little garbage, so
        // that its garbage is seldom collected, and the files would otherwise pile up.
        const decode = (file, kept) => {
            const blob = new Blob([file], {type: 'image/webp'});
            if (file.transfer)
                file.transfer(0);
            return createImageBitmap(blob, kept || {});
        };
        const join = (bands) => {
            if (bands.length === 1)
                return bands[0];
            const whole = new OffscreenCanvas(Math.max(...bands.map((band) => band.width)),
                                              bands.reduce((rows, band) => rows + band.height, 0));
            const drawing = whole.getContext('2d');
            let top = 0;
            for (const band of bands) {
                drawing.drawImage(band, 0, top);
                top += band.height;
                band.close();
            }
            return whole.transferToImageBitmap();
        };
        self.onmessage = ({data: {id, files, kept}}) => {
            Promise.all(files.map((file, band) => decode(file, kept[band])))
                .then(join)
                .then((picture) => self.postMessage({id, picture}, [picture]), () => self.postMessage({id}));
        };
    }

    // A picture is decoded whole before it is scaled to the size that it is kept at, so that the decoding of many at
    // once, as a new scene asks, would hold them all at their whole size for a moment: pictures of at most a few
    // million pixels of their own size are decoded at a time, and the others wait their turn.
    //
    // A worker makes little garbage, so that its garbage is seldom collected, and what the blobs that it decodes from
    // hold would pile up: once it has been handed a few megabytes of files and has nothing left to decode, it is ended,
    // and the next picture starts a new one. A trim ends it too (`ending`), once it has nothing left.
    const decoder = {worker: null, source: null, waiting: new Map(), queue: [], sent: 0, decoding: 0, bytes: 0,
                     workers: 0, ending: false};
    const decodingPixels = 2e6, workerBytes = 4 << 20;

    function startWorker() {
        decoder.source ||=
            URL.createObjectURL(new Blob(['(' + decoderWorker.toString() + ')();'], {type: 'text/javascript'}));
        const worker = new Worker(decoder.source);
        ++decoder.workers;
        worker.onmessage = ({data: {id, picture}}) => {
            const {resolve, reject, pixels} = decoder.waiting.get(id);
            decoder.waiting.delete(id);
            decoder.decoding -= pixels;
            if (picture)
                resolve(picture);
            else
                reject(new Error('cannot decode'));
            const idle = decoder.waiting.size === 0 && decoder.queue.length === 0;
            if (idle && (decoder.bytes >= workerBytes || decoder.ending))
                endWorker();
            sendToWorker();
        };
        decoder.worker = worker;
    }

    function endWorker() {
        decoder.worker.terminate();
        decoder.worker = null;
        decoder.bytes = 0;
        decoder.ending = false;
    }

    function sendToWorker() {
        while (decoder.queue.length > 0 &&
               (decoder.decoding === 0 || decoder.decoding + decoder.queue[0].pixels <= decodingPixels)) {
            const {id, files, kept, pixels} = decoder.queue.shift();
            if (!decoder.worker)
                startWorker();
            decoder.decoding += pixels;
            decoder.bytes += files.reduce((sum, file) => sum + file.byteLength, 0);
            decoder.worker.postMessage({id, files, kept}, files);
        }
    }

    // `pixels`: of the picture at its own size.
    function decodeInWorker(files, kept, pixels) {
        const id = ++decoder.sent;
        return new Promise((resolve, reject) => {
            decoder.waiting.set(id, {resolve, reject, pixels});
            decoder.queue.push({id, files, kept, pixels});
            sendToWorker();
        });
    }

    function decodeImage(image) {
        const scale = artScale();
        let entry = images.get(image);
        if (!entry || entry.scale < scale) {
            // Each file is decoded at the size that it is kept at, which the blob's decoder scales to as well.
            const width = game.quillaby_image_width(image), height = game.quillaby_image_height(image);
            const shrinks = shrinksAt(scale, width, height);
            const keptRows = (rows) => (shrinks ? Math.round(rows * scale) : rows);
            const keptSize = (top, rows) =>
                shrinks ? {resizeWidth: Math.max(1, Math.round(width * scale)), resizeQuality: 'high',
                           resizeHeight: Math.max(1, keptRows(top + rows) - keptRows(top))}
                        : null;
            // The worker is handed a copy of each file, which is its own from then on.
            const files = [], kept = [];
            for (let band = 0, top = 0; band < game.quillaby_image_bands(image); ++band, top += bandRows) {
                const at = game.quillaby_image_band(image, band), length = game.quillaby_image_band_length(image, band);
                files.push(bytes(at, length).slice().buffer);
                kept.push(keptSize(top, Math.min(bandRows, height - top)));
            }
            if (files.length === 0) {
                files.push(bytes(game.quillaby_image(image), game.quillaby_image_length(image)).slice().buffer);
                kept.push(keptSize(0, height));
            }
            // Until it has come, it counts as the pixels that it will be kept at, so that what is kept makes room for
            // it.
            const made = {image, users: 0, picture: null, scale, pixels: keptPixelsOf(image), ahead: false};
            // An image that cannot be decoded shows as nothing, as on the desktop.
            made.decoding = decodeInWorker(files, kept, width * height)
                                .catch(() => createImageBitmap(new ImageData(1, 1)))
                                .then((picture) => {
                                    made.picture = picture;
                                    made.pixels = picture.width * picture.height;
                                    decoded.changed = true;
                                    // The decoding ahead stops on its own only between pictures, so that one of
                                    // its own that lands after it stopped came through a trim.
                                    if (made.ahead && ahead.full)
                                        countTrimmed(closeImage(made));
                                });
            images.set(image, made); // one that this replaces goes with the last of its bitmaps
            decoded.changed = true;
            entry = made;
        }
        entry.ahead = false; // asked for by a frame, or by a module's first screen
        return entry;
    }

    // A colour matrix of the game's as a filter that a canvas draws through: the same sums on straight colours, with
    // the offsets in fractions of 255. Each is made once, and the least recently used go when there are many.
    const colorFilters = new Map(); // the matrix's numbers -> the filter's id
    let filtersMade = 0;
    let filterBox = null;

    function colorFilter(colors) {
        const values = Array.from(colors, (value, at) => (at % 5 === 4 ? value / 255 : value)).join(' ');
        let id = colorFilters.get(values);
        if (id !== undefined) {
            colorFilters.delete(values);
        } else {
            const svg = 'http://www.w3.org/2000/svg';
            if (!filterBox) {
                filterBox = document.createElementNS(svg, 'svg');
                filterBox.setAttribute('width', '0');
                filterBox.setAttribute('height', '0');
                filterBox.style.position = 'absolute';
                document.body.appendChild(filterBox);
            }
            id = 'colors' + ++filtersMade;
            const filter = document.createElementNS(svg, 'filter');
            filter.id = id;
            filter.setAttribute('color-interpolation-filters', 'sRGB');
            const matrix = document.createElementNS(svg, 'feColorMatrix');
            matrix.setAttribute('type', 'matrix');
            matrix.setAttribute('values', values);
            filter.appendChild(matrix);
            filterBox.appendChild(filter);
            if (colorFilters.size >= 64) {
                const [oldest, oldId] = colorFilters.entries().next().value;
                colorFilters.delete(oldest);
                document.getElementById(oldId).remove();
            }
        }
        colorFilters.set(values, id);
        return 'url(#' + id + ')';
    }

    // The game's blur is two box blurs one after the other, each `spread / 2` or so to either side; a canvas blurs
    // by a bell curve, and the one whose spread is that of the two boxes looks the same.
    function blurFilter(spread) {
        const first = Math.floor(spread / 2), second = spread - first;
        return 'blur(' + Math.sqrt((first * (first + 1) + second * (second + 1)) / 3).toFixed(2) + 'px)';
    }

    // The canvas mirrors, blurs and recolours while it scales. Colours that would give clear pixels some cover are
    // beyond it: those come from the game, which has to read the pixels back for them. Bitmaps are drawn one after
    // another on the same few canvases, one for each way, and each is kept as an image bitmap, which is quicker to
    // draw from than a canvas. An offscreen canvas hands its pixels over as one at once. Only a canvas in the page
    // can recolour, by the page's own filters, and it is copied into one in a later turn: the promise is of that.
    const makers = {};

    function maker(way, width, height) {
        if (!makers[way]) {
            const made = way === 'recoloured' ? document.createElement('canvas') : new OffscreenCanvas(1, 1);
            makers[way] = {canvas: made, drawing: made.getContext('2d', {willReadFrequently: way === 'readBack'})};
        }
        const {canvas: made, drawing} = makers[way];
        made.width = width; // which clears it, and sets the drawing back as it was
        made.height = height;
        return makers[way];
    }

    function makeBitmap(handle, source, width, height, spread, mirrored, filtered, colors) {
        const bitmap = {picture: source.picture, source, own: false};
        bitmaps.set(handle, bitmap);
        if (!filtered && !mirrored && !colors && width === source.picture.width && height === source.picture.height)
            return null;
        const readBack = filtered && colors !== null && colors[19] > 0;
        const way = readBack ? 'readBack' : colors ? 'recoloured' : 'drawn';
        const {canvas: made, drawing} = maker(way, width + 2 * spread, height + 2 * spread);
        // The canvas's best scaling costs four times its plain one, which is as good where the bitmap is at least half
        // its picture's size, and where a blur hides how carefully it was scaled.
        const gentle = 2 * width >= source.picture.width && 2 * height >= source.picture.height;
        drawing.imageSmoothingQuality = gentle || spread > 0 ? 'low' : 'high';
        if (!readBack && mirrored)
            drawing.setTransform(-1, 0, 0, 1, made.width, 0);
        const filters = [];
        if (!readBack && spread > 0)
            filters.push(blurFilter(spread));
        if (!readBack && colors)
            filters.push(colorFilter(colors));
        if (filters.length > 0)
            drawing.filter = filters.join(' ');
        drawing.drawImage(source.picture, spread, spread, width, height);
        if (readBack) {
            const pixels = drawing.getImageData(0, 0, made.width, made.height);
            const at = copyIn(pixels.data);
            game.quillaby_filter(handle, at, pixels.data.length);
            pixels.data.set(bytes(at, pixels.data.length));
            game.quillaby_free(at);
            drawing.putImageData(pixels, 0, 0);
        }
        const keep = (picture) => {
            bitmap.picture = picture;
            bitmap.own = true;
            if (!bitmaps.has(handle))
                picture.close();
        };
        if (way !== 'recoloured') {
            keep(made.transferToImageBitmap());
            return null;
        }
        // The image bitmap takes what the canvas shows now; the canvas is free for the next.
        return createImageBitmap(made).then(keep);
    }

    // An image that no bitmap uses is kept a while, the least recently used going first, in case it is wanted again.
    function freeBitmap(handle) {
        const bitmap = bitmaps.get(handle);
        if (!bitmap)
            return;
        bitmaps.delete(handle);
        if (bitmap.own)
            bitmap.picture.close();
        const source = bitmap.source;
        if (--source.users > 0)
            return;
        source.idleSince = ++idleImages;
        if (images.get(source.image) !== source && source.picture)
            source.picture.close();
    }

    let idleImages = 0;
    const keptBudget = () => Math.max(keptScreens * canvas.width * canvas.height, keptPixels);
    function decodedPixels() {
        if (decoded.changed) {
            decoded.pixels = 0;
            for (const entry of images.values())
                decoded.pixels += entry.pixels;
            decoded.changed = false;
        }
        return decoded.pixels;
    }

    function trimImages() {
        const budget = keptBudget();
        let pixels = decodedPixels();
        if (pixels <= budget)
            return;
        const idle = [];
        for (const [image, entry] of images)
            if (entry.picture && entry.users === 0)
                idle.push([entry.idleSince, image, entry]);
        idle.sort((one, other) => one[0] - other[0]);
        for (const [, image, entry] of idle) {
            if (pixels <= budget)
                break;
            pixels -= entry.pixels;
            entry.picture.close();
            images.delete(image);
            decoded.changed = true;
        }
    }

    // The pictures that no frame has asked for yet are decoded while the page has nothing else to do, one at a time,
    // in the order of the game's packs, for as long as they fit in what is kept beside those decoded already. A new
    // scene then seldom waits for its pictures.
    const ahead = {next: 0, pending: false, full: false}; // pending: an idle turn or a decode that is awaited
    const whenIdle = window.requestIdleCallback || ((then) => setTimeout(() => then({timeRemaining: () => 1}), 50));

    function decodeAhead() {
        if (ahead.pending || ahead.full || quitting)
            return;
        ahead.pending = true;
        whenIdle((deadline) => {
            ahead.pending = false;
            if (ahead.full || quitting) // a trim or the end came meanwhile
                return;
            const count = game.quillaby_image_count();
            while (ahead.next < count && images.has(ahead.next))
                ++ahead.next;
            if (ahead.next >= count)
                return;
            if (deadline.timeRemaining() <= 0)
                return decodeAhead();
            if (decodedPixels() + keptPixelsOf(ahead.next) > keptBudget()) {
                ahead.full = true;
                return;
            }
            const entry = decodeImage(ahead.next++);
            entry.ahead = true; // nothing else has asked for it yet
            entry.idleSince = ++idleImages;
            ahead.pending = true;
            entry.decoding.then(() => {
                ahead.pending = false;
                decodeAhead();
            });
        });
    }

    // The pictures that the decoding ahead has still to decode.
    function aheadLeft() {
        if (!started || ahead.full)
            return 0;
        let left = 0;
        for (let image = ahead.next; image < game.quillaby_image_count(); ++image)
            left += images.has(image) ? 0 : 1;
        return left;
    }

    function fitScreen() {
        const density = window.devicePixelRatio || 1;
        let width = Math.max(1, Math.round(window.innerWidth * density));
        let height = Math.max(1, Math.round(window.innerHeight * density));
        if (width > widestScreen) {
            height = Math.max(1, Math.round(height * widestScreen / width));
            width = widestScreen;
        }
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
            if (started)
                game.quillaby_resize(width, height);
        }
    }

    const newBitmapFields = 28, spriteFields = 12, areaFields = 5;

    async function draw() {
        fitScreen();
        const at = game.quillaby_frame(canvas.width, canvas.height);
        const frame = new Float32Array(game.memory.buffer, at, game.quillaby_frame_length()).slice();
        const [made, shown, changed, freed] = frame;
        const first = 4, sprites = first + newBitmapFields * made, areas = sprites + spriteFields * shown;
        const frees = areas + areaFields * changed;

        // What the game has let go of goes first, so that the pictures that only it used may make room for those that
        // the frame brings, before they are decoded.
        for (let next = frees; next < frees + freed; ++next)
            freeBitmap(frame[next]);
        if (decoded.trimmed) {
            decoded.trimmed = false;
            countTrimmed(closeIdleImages());
        }
        const decoding = [], sources = [];
        for (let next = first; next < sprites; next += newBitmapFields) {
            const entry = decodeImage(frame[next + 1]);
            ++entry.users; // from now on, so that it is not trimmed while others decode
            sources.push(entry);
            if (!entry.picture)
                decoding.push(entry.decoding);
        }
        if (freed > 0 || decoding.length > 0)
            trimImages();
        await Promise.all(decoding);
        const making = [];
        for (let next = first, made = 0; next < sprites; next += newBitmapFields)
            making.push(makeBitmap(frame[next], sources[made++], frame[next + 2], frame[next + 3], frame[next + 4],
                                   frame[next + 5] !== 0, frame[next + 6] !== 0,
                                   frame[next + 7] !== 0 ? frame.subarray(next + 8, next + 28) : null));
        await Promise.all(making);

        // The changed areas do not overlap, so each is drawn on its own, which needs no clip for most sprites. What
        // lies below a sprite that hides all of an area is left out.
        for (let next = areas; next < frees; next += areaFields) {
            const left = frame[next], top = frame[next + 1], hiding = frame[next + 4];
            const right = left + frame[next + 2], bottom = top + frame[next + 3];
            if (hiding < 0) {
                context.fillStyle = '#fff';
                context.fillRect(left, top, right - left, bottom - top);
            }
            for (let s = sprites + spriteFields * Math.max(0, hiding); s < areas; s += spriteFields)
                drawSprite(frame, s, left, top, right, bottom);
        }
    }

    // The sprite at `s` in the frame, cut to the whole pixels that it covers within the area, unless it lies within
    // them anyway. Most sprites miss most areas, so that is found first, from the frame's numbers alone.
    function drawSprite(frame, s, areaLeft, areaTop, areaRight, areaBottom) {
        const coversX = frame[s + 7], coversY = frame[s + 8];
        const x = Math.max(coversX, areaLeft), y = Math.max(coversY, areaTop);
        const right = Math.min(coversX + frame[s + 9], areaRight), bottom = Math.min(coversY + frame[s + 10], areaBottom);
        if (right <= x || bottom <= y)
            return;
        const handle = frame[s], a = frame[s + 1], b = frame[s + 2], c = frame[s + 3], d = frame[s + 4];
        const tx = frame[s + 5], ty = frame[s + 6], alpha = frame[s + 11];
        const picture = handle < 0 ? null : bitmaps.get(handle).picture;
        const across = picture ? picture.width : 1, down = picture ? picture.height : 1;
        const cut = tx + Math.min(0, a * across) + Math.min(0, c * down) < x ||
                    ty + Math.min(0, b * across) + Math.min(0, d * down) < y ||
                    tx + Math.max(0, a * across) + Math.max(0, c * down) > right ||
                    ty + Math.max(0, b * across) + Math.max(0, d * down) > bottom;
        if (cut) {
            context.save();
            context.beginPath();
            context.rect(x, y, right - x, bottom - y);
            context.clip();
        }
        context.setTransform(a, b, c, d, tx, ty);
        context.globalAlpha = alpha;
        if (picture) {
            context.drawImage(picture, 0, 0);
        } else {
            context.fillStyle = '#fff';
            context.fillRect(0, 0, 1, 1);
        }
        if (cut) {
            context.restore();
        } else {
            context.setTransform(1, 0, 0, 1, 0, 0);
            context.globalAlpha = 1;
        }
    }

    // A tick, which waits for the pictures of a module's first screen if one has come: true if it did.
    async function tick() {
        while (laterTouches.length > 0 && laterTouches[0][0] <= gameTicks())
            game.quillaby_touch(...laterTouches.shift().slice(1));
        if (loads.fetching.size > 0)
            ++window.quillaby.loadingTicks;
        const arriving = answerLoads();
        if (arriving)
            await arriving;
        if (quitting)
            return false;
        game.quillaby_tick();
        ++window.quillaby.ticks;
        if (timed)
            window.quillaby.tickTimes.push(performance.now() - window.quillaby.heldTime);
        return arriving !== null;
    }

    function stop() {
        if (quitting)
            return;
        quitting = true;
        window.quillaby.hasQuit = true;
        soundImports.stopAllSounds();
        if (phone)
            phone.quit();
        context.fillStyle = '#000';
        context.fillRect(0, 0, canvas.width, canvas.height);
    }

    // The clock: a tick when one is due, and a frame after it. Up to half a second that a stall lost is made up for, a
    // tick to each frame, so that the game's seconds keep to the clock's and to its sounds; the rest of a longer one is
    // not, nor the time that the app spends in the background, that a new module's first screen takes to decode its
    // pictures and to show, still part of its load, or that a test holds the clock.
    const gameTicks = () => window.quillaby.ticks - window.quillaby.loadingTicks;
    function run() {
        let due = performance.now(), heldSince = null;
        const frame = (now) => {
            if (quitting)
                return;
            if (!active) {
                due = Math.max(due, now);
                return requestAnimationFrame(frame);
            }
            if (now < due)
                return requestAnimationFrame(frame);
            if (gameTicks() >= window.quillaby.holdAt) {
                ++window.quillaby.heldFrames;
                heldSince = heldSince === null ? now : heldSince;
                return requestAnimationFrame(frame);
            }
            if (heldSince !== null) { // the clock goes on as if the hold had not been
                window.quillaby.heldTime += now - heldSince;
                due += now - heldSince;
                heldSince = null;
            }
            due = Math.max(due, now - catchUpMilliseconds) + tickMilliseconds;
            tick().then((waited) => {
                if (quitting)
                    return;
                return draw().then(() => {
                    if (!waited)
                        return requestAnimationFrame(frame);
                    // That frame ends the load: the browser draws it as the next display frame begins, and the clock
                    // starts again at the one after.
                    requestAnimationFrame(() => requestAnimationFrame((now) => {
                        due = Math.max(due, now);
                        frame(now);
                    }));
                });
            });
        };
        requestAnimationFrame(frame);
    }

    // Touches, in stage units. A mouse hovers; a finger only moves while it is down. A test may say before which of
    // the game's ticks each of the touches that follow belongs, and they wait on the page for it.
    const fingers = new Set();
    const touchTicks = [];
    const laterTouches = []; // [tick, phase, x, y, finger]

    // The browser may join moves that come within one frame; the game gets each of them.
    function touch(phase, event) {
        if (!started || quitting) {
            ++window.quillaby.touches;
            return;
        }
        event.preventDefault();
        const box = canvas.getBoundingClientRect();
        const finger = event.pointerType === 'mouse' ? -1 : event.pointerId;
        const joined = phase === 1 && event.getCoalescedEvents ? event.getCoalescedEvents() : [];
        for (const one of joined.length > 0 ? joined : [event]) {
            ++window.quillaby.touches;
            const x = (one.clientX - box.left) * game.quillaby_stage_width() / box.width;
            const y = (one.clientY - box.top) * game.quillaby_stage_height() / box.height;
            if (touchTicks.length === 0)
                game.quillaby_touch(phase, x, y, finger);
            else
                laterTouches.push([touchTicks.shift(), phase, x, y, finger]);
        }
    }

    canvas.addEventListener('pointerdown', (event) => {
        wakeSound();
        fingers.add(event.pointerId);
        if (canvas.setPointerCapture)
            canvas.setPointerCapture(event.pointerId);
        touch(0, event);
    });
    canvas.addEventListener('pointermove', (event) => {
        if (event.pointerType === 'mouse' || fingers.has(event.pointerId))
            touch(1, event);
    });
    const lift = (event) => {
        if (fingers.delete(event.pointerId) || event.pointerType === 'mouse')
            touch(2, event);
    };
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());

    // Before the game has started, the key leaves at once.
    function back() {
        if (!quitting && (!started || !game.quillaby_back()))
            stop();
    }

    function activate() {
        if (active || !started)
            return;
        active = true;
        if (sound.context)
            sound.context.resume().catch(() => {});
        game.quillaby_activate();
    }

    function deactivate() {
        if (!active || !started)
            return;
        active = false;
        game.quillaby_deactivate();
        if (sound.context)
            sound.context.suspend().catch(() => {});
    }

    document.addEventListener('visibilitychange', () => (document.hidden ? deactivate() : activate()));
    window.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' || event.key === 'GoBack' || event.key === 'BrowserBack') {
            event.preventDefault();
            back();
        }
    });
    window.addEventListener('resize', fitScreen);

    function seed() {
        const given = params.get('seed');
        if (given !== null && /^\d+$/.test(given)) {
            const number = BigInt(given);
            return [Number(number & 0xffffffffn), Number((number >> 32n) & 0xffffffffn)];
        }
        return [...crypto.getRandomValues(new Uint32Array(2))];
    }

    const arm = /\b(arm|aarch64)/i.test(navigator.userAgent + ' ' + navigator.platform) || !!phone;

    // What a test and the phone's app may ask of the page.
    window.quillaby = {
        misses: [],
        hasQuit: false,
        sounds: {started: 0, undecodable: 0},
        ticks: 0,
        tickTimes: [], // with `?times`, when each tick began, in milliseconds, leaving out the time the clock was held
        heldTime: 0, // in milliseconds
        loadingTicks: 0, // that went by while a module was still on its way
        holdAt: Infinity, // the clock waits before a tick once as many have gone by, not counting those
        heldFrames: 0, // in which a tick was due but held
        touchesAt: (ticks) => touchTicks.push(...ticks),
        touches: 0,
        back,
        activate,
        deactivate,
        score: () => game.quillaby_score(),
        memory,
        trimMemory,
        trimmed: {times: 0, pictures: 0, bytes: 0, notAhead: 0, bitmaps: 0, sounds: 0},
        frameTimes: [], // of each stepped tick and its drawing, in milliseconds
        // Runs ticks and draws each, once every module asked for has arrived.
        async step(ticks) {
            for (let i = 0; i < ticks && !quitting; ++i) {
                while (loads.fetching.size > 0)
                    await Promise.all([...loads.fetching]);
                const begun = performance.now();
                await tick();
                if (!quitting)
                    await draw();
                window.quillaby.frameTimes.push(performance.now() - begun);
            }
        },
    };

    // The system is short of memory: the phone's app passes on Android's level of it, which changes nothing here. What
    // is kept only in case it is wanted again goes, and the game plays on: the decoded pictures that no bitmap uses,
    // and those on their way that nothing has asked for but the decoding ahead, as they come; the decoding ahead of
    // those that no frame has asked for yet, which stops for good; the bitmaps that the last frame did not draw (with
    // the next frame); the longer effects kept decoded after they played; the worker once it has nothing to decode;
    // and what the canvases that bitmaps are made on hold. What a frame asks for again is decoded and made again. It
    // returns what went at once, which the page also adds up in `quillaby.trimmed`, with what goes as it comes.
    function trimMemory(level) {
        const gone = {level: Number(level) || 0, pictures: 0, bytes: 0, notAhead: 0, bitmaps: 0, sounds: 0};
        if (started && !ahead.full)
            gone.notAhead = Math.max(0, game.quillaby_image_count() - ahead.next);
        ahead.full = true;
        Object.assign(gone, closeIdleImages());
        gone.sounds = forgetSounds(0);
        if (started)
            gone.bitmaps = game.quillaby_forget_unused_bitmaps();
        decoded.trimmed = gone.bitmaps > 0; // the pictures of those bitmaps go once the next frame has freed them
        if (decoder.worker && decoder.waiting.size === 0)
            endWorker();
        else if (decoder.worker)
            decoder.ending = true;
        for (const {canvas: made} of Object.values(makers)) {
            made.width = 1;
            made.height = 1;
        }
        ++window.quillaby.trimmed.times;
        countTrimmed(gone);
        return gone;
    }

    // A picture that is still on its way has nothing to close yet: one that only the decoding ahead asked for goes as
    // it lands, unless a frame asks for it first.
    function closeIdleImages() {
        const gone = {pictures: 0, bytes: 0};
        for (const entry of images.values()) {
            if (entry.picture && entry.users === 0) {
                const {pictures, bytes} = closeImage(entry);
                gone.pictures += pictures;
                gone.bytes += bytes;
            }
        }
        return gone;
    }

    // An image that no bitmap uses, and what went of it.
    function closeImage(entry) {
        const bytes = 4 * entry.picture.width * entry.picture.height;
        entry.picture.close();
        if (images.get(entry.image) === entry)
            images.delete(entry.image);
        decoded.changed = true;
        return {pictures: 1, bytes};
    }

    function countTrimmed(gone) {
        const trimmed = window.quillaby.trimmed;
        for (const key of ['pictures', 'bytes', 'notAhead', 'bitmaps', 'sounds'])
            trimmed[key] += gone[key] || 0;
    }

    // What the page holds, in bytes, as far as it can tell: a test of how much memory the page takes reports it.
    function memory() {
        const rgba = (pictures) => pictures.reduce((sum, picture) => sum + 4 * picture.width * picture.height, 0);
        const pictures = [...images.values()].filter((entry) => entry.picture);
        const idle = pictures.filter((entry) => entry.users === 0);
        const own = [...bitmaps.values()].filter((bitmap) => bitmap.own).map((bitmap) => bitmap.picture);
        const decodedSounds = sound.recordings.filter((recording) => recording && recording.decoded);
        return {
            wasm: game ? game.memory.buffer.byteLength : 0,
            pictures: {count: pictures.length, bytes: rgba(pictures.map((entry) => entry.picture)),
                       idle: idle.length, idleBytes: rgba(idle.map((entry) => entry.picture))},
            bitmaps: {count: own.length, bytes: rgba(own)},
            canvases: rgba([canvas, ...Object.values(makers).map((made) => made.canvas)]),
            sounds: {count: decodedSounds.length,
                     bytes: decodedSounds.reduce((sum, {decoded: {length, numberOfChannels}}) =>
                         sum + 4 * length * numberOfChannels, 0),
                     music: decodedSounds.filter((recording) => recording.music).length},
            decoding: decoder.waiting.size - decoder.queue.length,
            queued: decoder.queue.length, // waiting for the worker to have room
            ahead: aheadLeft(),
            workerFiles: decoder.bytes, // handed to the worker that decodes now
            workers: decoder.workers,
        };
    }

    async function start() {
        const [code, shellPack] = await Promise.all([fetchBytes('quillaby.wasm'), fetchBytes('shell.pack')]);
        const {instance} = await WebAssembly.instantiate(code, {page: pageImports, wasi_snapshot_preview1: systemImports});
        game = instance.exports;
        game._initialize();
        fitScreen();
        const pack = new Uint8Array(shellPack);
        const [low, high] = seed();
        if (!game.quillaby_start(copyIn(pack), pack.length, canvas.width, canvas.height, arm ? 1 : 0, low, high))
            throw new Error('the shell pack is damaged');
        started = true;
        decodeAhead();
        if (stepped)
            await draw();
        else
            run();
        window.quillaby.ready = true;
    }

    start().catch((error) => console.error('quillaby: cannot start: ' + error + '\n' + error.stack));
})();
