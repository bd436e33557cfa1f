// Runs the portable benchmarks natively and as WebAssembly under node, one after the other, and
// prints each case's median time per call in both and their ratio (WebAssembly over native),
// then the counters of the cases that report any, side by side.
// Usage: node compare.mjs NATIVE_PROGRAM WASM_PROGRAM.js [options for both]
import { execFileSync } from 'node:child_process';

const [native, wasm, ...options] = process.argv.slice(2);
if (!native || !wasm) {
    console.error('usage: node compare.mjs NATIVE_PROGRAM WASM_PROGRAM.js [--filter=TEXT] [--min-time=SECONDS]');
    process.exit(2);
}

// Case name -> nanoseconds per iteration, and case name -> its counters ("name=value" after the
// iterations), from the programs' "NAME  TIME ns  N iterations ..." lines.
function run(command, args) {
    const output = execFileSync(command, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
    const times = new Map();
    const counters = new Map();
    for (const line of output.split('\n')) {
        const match = /^(\S+)\s+([0-9.]+) ns\s+\d+ iterations(.*)$/.exec(line);
        if (match) {
            times.set(match[1], Number(match[2]));
            const pairs = match[3].trim().split(/\s+/).filter((pair) => pair.includes('='));
            if (pairs.length > 0) {
                counters.set(match[1], new Map(pairs.map((pair) => pair.split('='))));
            }
        } else if (line.includes('ERROR')) {
            console.error(line);
        } else if (line.startsWith('pause cost')) {
            console.log(`${command === process.execPath ? 'wasm' : 'native'}: ${line}`);
        }
    }
    return { times, counters };
}

const { times: nativeTimes, counters: nativeCounters } = run(native, options);
// V8 first runs WebAssembly through its baseline compiler and swaps in optimised code for a
// function only after it has run hot for a while, at the next call; a long loop can keep the
// baseline code for a whole round. Compiling every function optimised up front (--no-liftoff)
// compares the optimised code the native program also runs, not when V8 gets round to it.
const { times: wasmTimes, counters: wasmCounters } = run(process.execPath, ['--no-liftoff', wasm, ...options]);
const micro = (ns) => (ns / 1000).toFixed(2).padStart(12);
console.log(`${'case'.padEnd(36)} ${'native us'.padStart(12)} ${'wasm us'.padStart(12)} ${'wasm/native'.padStart(12)}`);
for (const [name, nativeNs] of nativeTimes) {
    const wasmNs = wasmTimes.get(name);
    const ratio = wasmNs === undefined ? 'missing' : (wasmNs / nativeNs).toFixed(2) + 'x';
    console.log(`${name.padEnd(36)} ${micro(nativeNs)} ${wasmNs === undefined ? ''.padStart(12) : micro(wasmNs)} ${ratio.padStart(12)}`);
}
for (const [name, counters] of nativeCounters) {
    console.log(`\n${name}: ${'counter'.padEnd(16)} ${'native'.padStart(12)} ${'wasm'.padStart(12)}`);
    for (const [counter, value] of counters) {
        const other = wasmCounters.get(name)?.get(counter) ?? '';
        console.log(`${''.padEnd(name.length + 2)}${counter.padEnd(16)} ${String(value).padStart(12)} ${String(other).padStart(12)}`);
    }
}
