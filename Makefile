SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)

.PHONY: build run test sanitize soak fuzz bench format sounds packages clean web web-test web-speed web-memory apk apk-test browser

build: packages
	cmake --preset release --log-level=WARNING
	cmake --build --preset release -j $(JOBS)

run: build
	build/quillaby

sanitize: build
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize -j $(JOBS)

test: sanitize
	@clang-format --dry-run --Werror $(SOURCES)
	ctest --preset release -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# A thousand games, each with a small child's bout of tapping, scribbling, back, pause, Home, Replay and the app sent
# away, after which the auto player must still win; a tenth of them under the sanitizers, and twenty in a row in one
# process, whose memory must stay flat. A faulty game leaves its replay for the driver in build/soak.
soak: sanitize
	@mkdir -p build/soak
	build/quillaby-soak --seeds 1-900 --jobs $(JOBS) --replays build/soak
	build/sanitize/quillaby-soak --seeds 901-1000 --jobs $(JOBS) --replays build/soak
	build/quillaby-soak --seeds 1-20 --in-a-row 20

# Feeds the pack reader damaged copies of the loading screen's pack for FUZZ_SECONDS, with libFuzzer and the
# sanitizers. What it finds is left in build/fuzz as crash-* files.
FUZZ_SECONDS ?= 300
fuzz: build
	@tools/install-packages tools/fuzz/packages.txt
	cmake --preset fuzz --log-level=WARNING
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/corpus build/fuzz/seeds && cp build/shell.pack build/fuzz/seeds/
	cd build/fuzz && ./quillaby-fuzz-pack -max_total_time=$(FUZZ_SECONDS) -max_len=600000 -jobs=4 -workers=4 corpus seeds

# Plays a whole game and prints how fast and light it is.
bench: build
	@tools/install-packages tools/bench/packages.txt
	build/quillaby-bench

# The game as a web page in build/web, as the phone's app carries it.
web: build
	@tools/install-packages tools/web/packages.txt
	cmake --preset web --log-level=WARNING
	cmake --build --preset web -j $(JOBS)
	tools/web/assemble build/web

# Plays the web build to the win screen in headless Chromium, against the native game.
web-test: web browser
	node tools/web/playthrough.js --site build/web

# How many ticks a second the page keeps with Chromium's processor slowed four times.
web-speed: web browser
	node tools/web/playthrough.js --site build/web --speed 4

# How much memory the page's renderer takes at its peak through a whole game, over a blank page's, as a device of 2 GB
# and of 8 GB; and what the page holds then.
web-memory: web browser
	node tools/web/playthrough.js --site build/web --memory 2,8

browser:
	@command -v npm >/dev/null || tools/install-packages tools/web/npm.txt
	cd tools/web && npm install --no-package-lock --no-audit --no-fund --silent

# The phone's app, build/quillaby.apk, checked as a phone would see it.
apk: web
	@tools/install-packages tools/android/packages.txt
	tools/android/build-apk
	tools/android/check-apk

# The same play-through on the files that the app carries.
apk-test: apk browser
	rm -rf build/apk-files && mkdir -p build/apk-files
	cd build/apk-files && jar xf ../quillaby.apk assets/web
	node tools/web/playthrough.js --site build/apk-files/assets/web --shots build/apk-shots

format: packages
	@clang-format -i $(SOURCES)

# Renders every recording again from its recipe.
sounds:
	@tools/install-packages tools/sounds/packages.txt
	tools/sounds/render

packages:
	@tools/install-packages packages.txt

clean:
	rm -rf build
