// SPDX-License-Identifier: MIT
// node tools/wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
// Runs a WebAssembly program built for wasm32-wasi under Node.js's WASI, as
// qemu runs the programs of the other cross builds: the toolchain file
// cmake/toolchains/wasm32-wasi.cmake names it as the build's emulator, so
// ctest and the tests that start a program themselves (QB_EMULATOR) run the
// program through it. The program sees its arguments (the first being its own
// name), the environment, the standard streams and the file system as a
// native one would (the whole tree, "/" mapped to "/", so that absolute paths
// given by the tests resolve), and its exit status is this process's.
// A trap (abort(), an unreachable instruction, an out-of-bounds access) ends
// it with status 134, the status of a program killed by SIGABRT, after a
// message on the standard error stream.
//
// Works with Node.js 18 (Debian 12's) and later; the WASI interface is
// flagged experimental there, so run it with --no-warnings to keep its
// warning out of the program's output.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';
import process from 'node:process';

const [program, ...rest] = process.argv.slice(2);
if (program === undefined) {
    process.stderr.write('usage: node wasi-run.mjs PROGRAM.wasm [ARGUMENT...]\n');
    process.exit(2);
}

const wasi = new WASI({
    version: 'preview1',
    args: [program, ...rest],
    env: process.env,
    preopens: { '/': '/' },
    returnOnExit: true,
});

let status;
try {
    const module = await WebAssembly.compile(await readFile(program));
    // (wasi.getImportObject() is Node.js 20's; wasiImport serves 18 as well.)
    const instance = await WebAssembly.instantiate(module,
        { wasi_snapshot_preview1: wasi.wasiImport });
    status = wasi.start(instance);
} catch (error) {
    if (error instanceof WebAssembly.RuntimeError) {
        process.stderr.write(`wasi-run: ${program}: trap: ${error.message}\n`);
        status = 134;
    } else {
        process.stderr.write(`wasi-run: ${program}: ${error.message}\n`);
        status = 126;
    }
}
process.exitCode = status;
