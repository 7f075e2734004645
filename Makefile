SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)

.PHONY: build run test sanitize bench format sounds packages clean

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
