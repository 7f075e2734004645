SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)

.PHONY: build run test sanitize bench format sounds packages clean web web-test web-speed apk apk-test browser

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
