# Front door: `make run` and `make test` set up everything on a fresh Debian 12 machine.
BUILD       ?= build
BENCH_BUILD ?= build-bench
SANITIZE_BUILD ?= build-sanitize
JOBS        ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench sanitize install clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tolm

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs for the user (PREFIX=/some/where to install elsewhere): <prefix>/lib/tolm/<version>/,
# the <prefix>/bin/tolm link, the desktop entry and the icon.
PREFIX      ?= $(HOME)/.local
install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLM_BUILD_TESTS=OFF -DTOLM_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@set -e; for b in $(BENCH_BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; QT_QPA_PLATFORM=offscreen $$b; done

# Every test under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in a build folder of
# its own, then the main window opened, every tab visited and closed a hundred times. Reports go to
# files in $(SANITIZE_BUILD)/sanitizer-reports, so that one from a program a test starts (the program
# itself, the browser host) is seen too: any report fails the run and is printed at its end.
# tests/support/*.supp hold what is known to leak in system libraries.
SANITIZER_REPORTS = $(abspath $(SANITIZE_BUILD))/sanitizer-reports
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$(SANITIZER_REPORTS)/asan:log_exe_name=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(CURDIR)/tests/support/ubsan.supp:log_path=$(SANITIZER_REPORTS)/ubsan:log_exe_name=1
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLM_SANITIZE=ON -DTOLM_BUILD_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@rm -rf $(SANITIZER_REPORTS) && mkdir -p $(SANITIZER_REPORTS)
	@cd $(SANITIZE_BUILD) && export QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV); status=0; \
	ctest --output-on-failure -j $(JOBS) || status=1; \
	echo "== the main window opened, every tab visited and closed, under the sanitizers"; \
	./bench/bench_main_window_memory || status=1; \
	for report in $(SANITIZER_REPORTS)/*; do [ -f "$$report" ] || continue; status=1; \
		echo "== sanitizer report $$(basename $$report)"; cat "$$report"; done; \
	exit $$status

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(SANITIZE_BUILD)
