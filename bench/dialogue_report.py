"""Prints the dialogue bench's figures and, beside them, the aims (bench/aims.py)."""

import aims
import stats

UNMEASURED = "unmeasured"


def verdict(met):
    return "yes" if met else "NO"


def aim(label, value):
    return f"{label:<58}{value}"


def counted(figures, name):
    return getattr(figures, name) if figures.counted else UNMEASURED


def system_call_lines(figures):
    if figures.syscalls is None:
        return [UNMEASURED, UNMEASURED]
    reads, writes, floor_reads, floor_writes, draw_writes, page_figures = figures.syscalls
    more = draw_writes - writes
    return [f"{reads} reads, {writes} writes for {figures.callgrind_solves} solves (floor: {floor_reads} reads, "
            f"{floor_writes} writes)",
            f"{draw_writes} writes with --draw for the same solves and their {page_figures} figures ({more} more: "
            f"{stats.ratio(more, page_figures):.2f} per figure, head and end included)"]


def aims_counted(figures):
    if not figures.counted:
        return [UNMEASURED] * 5
    startup_ratio = figures.startup_instructions / figures.floor_startup_instructions
    heap = figures.heap_only_end <= aims.HEAP_ALLOCATIONS and figures.heap_small <= aims.HEAP_ALLOCATIONS
    growth = (figures.heap_small == figures.heap_only_end
              and figures.peak_fixed - figures.peak_fixed_tenth <= figures.growth_tolerance)
    return [verdict(figures.instructions_per_solve <= aims.INSTRUCTIONS_PER_SOLVE),
            verdict(figures.valid_instructions_per_solve <= aims.INSTRUCTIONS_PER_SOLVE),
            f"{verdict(startup_ratio <= aims.STARTUP_TO_FLOOR)} ({startup_ratio:.3f})",
            verdict(heap), verdict(growth)]


def print_report(f):
    startup_ratio = (f"{f.startup_instructions / f.floor_startup_instructions:.3f}" if f.counted else UNMEASURED)
    ratio_real = f.program_real / f.floor_real
    ratio_cpu = stats.ratio(f.program_cpu, f.floor_cpu)
    without, with_page = f.draw_without, f.draw_with
    calls, draw_calls = system_call_lines(f)
    per_figure = stats.ratio(f.page_bytes - f.page_frame_bytes, f.figures)
    verdicts = aims_counted(f)
    instructions, valid = counted(f, "instructions_per_solve"), counted(f, "valid_instructions_per_solve")
    heap_only_end, heap_small = counted(f, "heap_only_end"), counted(f, "heap_small")
    lines = [
        f"instructions per solve:   {instructions} (user space, callgrind on {f.callgrind_solves} solves of the five "
        "choices, less the run that only picks 6)",
        f"  valid triangles only:   {valid} (the same on {f.callgrind_solves} solves that each form one triangle, "
        "the five choices in turn)",
        f"  with --draw:            {counted(f, 'draw_instructions_per_solve')} (the same, both runs with --draw; "
        f"{counted(f, 'draw_instructions_per_figure')} more per figure)",
        f"own ns per solve:         {f.own_ns:.1f} ns (program CPU less floor CPU over {f.solves} solves, median of "
        f"{f.repeats} pairs of runs; pairs {f.own_ns_range} ns)",
        "",
        f"session: {f.solves} solves over the five choices ({f.reports} reports, {f.refusals} not-a-triangle lines), "
        f"{f.bytes_in} bytes in, {f.bytes_out} bytes out",
        f"program: {f.program}",
        f"timings: median of {f.repeats} pairs of runs (the program first, then the floor first, in turn), standard "
        "input a file,",
        f"         standard output a file in {f.work_parent},",
        "         wall time from spawn to wait, CPU time (user + sys) as wait4 gives it",
        "",
        f"solves per second:        {f.solves / f.program_real:.0f}  ({f.program_real:.3f} s wall, "
        f"{f.program_cpu:.3f} s CPU)",
        f"floor (same reads/writes): {f.floor_real:.3f} s wall, {f.floor_cpu:.3f} s CPU",
        f"ratio to the floor:       {ratio_real:.2f} wall, {ratio_cpu:.2f} CPU (mostly what a write costs here)",
        f"startup instructions:     {counted(f, 'startup_instructions')}, floor "
        f"{counted(f, 'floor_startup_instructions')}: {startup_ratio} times the floor's",
        "                          (user space, callgrind, the whole run that only picks 6)",
        f"startup to exit (only 6): {f.startup_s * 1e3:.3f} ms, floor {f.floor_startup_s * 1e3:.3f} ms (wall, mean "
        f"of {f.startup_runs} runs each, spawn to wait)",
        f"peak memory:              {f.peak_session} KiB for {f.solves} solves (median of 5, {f.peak_range}), "
        f"{f.peak_only_end} KiB for only 6;",
        f"                          floor {f.peak_floor} KiB for only 6, {f.peak_floor_session} KiB for {f.solves} "
        "solves with its recording mapped",
        f"                          ({f.memory_method})",
        f"heap allocations:         {heap_only_end} for only 6, {heap_small} for {f.callgrind_solves} solves "
        "(memcheck)",
        f"system calls:             {calls}",
        f"                          {draw_calls}",
        f"{f'--draw, {f.draw_solves} solves:':<26}CPU {without[1]:.3f} s without, {with_page[1]:.3f} s with: "
        f"{f.draw_ratio:.2f} times (median of {f.draw_repeats} pairs",
        f"                          of runs, user + sys; pairs {f.draw_ratio_range}), {f.draw_own_ns:.0f} ns more "
        "per figure",
        f"                          (without: {without[2]:.3f} user + {without[3]:.3f} sys; with: "
        f"{with_page[2]:.3f} user + {with_page[3]:.3f} sys; medians, s)",
        f"page:                     {f.page_bytes} bytes, {f.figures} figures, {per_figure:.0f} bytes per figure "
        f"(head and end {f.page_frame_bytes} bytes),",
        f"                          in {f.work_parent} beside the dialogue's output",
        f"iostream symbols:         {f.iostream_symbols}",
        f"C++ run-time symbols:     {';'.join(f.cxx_run_time) or 'none'}",
        f"shared libraries:         {' '.join(f.libraries)}",
        "",
        aim(f"aim: at most {aims.INSTRUCTIONS_PER_SOLVE:,} instructions per solve:", f"{verdicts[0]} ({instructions})"),
        aim("aim: the same on valid triangles only:", f"{verdicts[1]} ({valid})"),
        aim(f"aim: start-up within {aims.STARTUP_TO_FLOOR} times the floor's instructions:", verdicts[2]),
        aim("aim: no heap allocation:", f"{verdicts[3]} ({heap_only_end} for only 6, {heap_small} for "
            f"{f.callgrind_solves} solves)"),
        aim(f"aim: within {aims.FLOOR_RATIO}x of the floor:",
            f"{verdict(ratio_real <= aims.FLOOR_RATIO)} (wall {ratio_real:.2f}, CPU {ratio_cpu:.2f})"),
        aim(f"aim: peak memory under {aims.PEAK_MEMORY_KIB // 1024} MiB:",
            verdict(f.peak_session < aims.PEAK_MEMORY_KIB)),
        aim("aim: no heap growth:", f"{verdicts[4] if f.counted else UNMEASURED} (allocations: {heap_small} as for "
            f"only 6; peak {f.peak_fixed} KiB"),
        aim("", f"for {f.solves} solves, {f.peak_fixed_tenth} KiB for {f.tenth_solves}, {f.growth_note})"),
        aim("aim: no iostream:", verdict(f.iostream_symbols == 0)),
        aim(f"aim: --draw within {aims.DRAW_CPU_RATIO} times the CPU time:",
            f"{verdict(f.draw_ratio <= aims.DRAW_CPU_RATIO)} ({f.draw_ratio:.2f})"),
    ]
    print("\n".join(lines))
    if f.counted and f.annotate:
        print(f"\nwhere the instructions go (callgrind, self cost, from main on, {f.callgrind_solves} solves):")
        print("\n".join(f.annotate))
    if f.counted and f.draw_annotate:
        print(f"\nwhere the instructions go with --draw (callgrind, self cost, from main on, {f.callgrind_solves} "
              "solves):")
        print("\n".join(f.draw_annotate))
