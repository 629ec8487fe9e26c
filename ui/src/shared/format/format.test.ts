import { describe, expect, it } from "vitest";
import { inningsFromOuts, money, oneDecimal, ordinal, rate, runsPerNine, shortSchool, signedNumber } from "./format";

describe("money", () => {
  it.each([
    [-1_234_567, false, "\u2212$1.23M"],
    [12_345_678, false, "$12.3M"],
    [10_000_000, false, "$10.0M"],
    [999, false, "$999"],
    [1_500, false, "$2K"],
    [999_499, false, "$999K"],
    [0, true, "$0"],
    [2_500_000, true, "+$2.50M"],
    [-400, true, "\u2212$400"],
  ])("%d (signed %s) reads %s", (value, signed, text) => {
    expect(money(value, signed)).toBe(text);
  });
});

describe("rates and innings", () => {
  it.each([
    [0, 0, "---"],
    [1, 1, "1.000"],
    [3, 10, ".300"],
    [1, 3, ".333"],
  ])("%d in %d reads %s", (h, ab, text) => expect(rate(h, ab)).toBe(text));

  it("counts innings in outs", () => {
    expect(inningsFromOuts(20)).toBe("6.2");
    expect(inningsFromOuts(0)).toBe("0.0");
    expect(inningsFromOuts(27)).toBe("9.0");
  });

  it("reads runs per nine from outs", () => {
    expect(runsPerNine(5, 0)).toBe("---");
    expect(runsPerNine(3, 27)).toBe("3.00");
    expect(runsPerNine(1, 20)).toBe("1.35");
  });
});

describe("numbers", () => {
  it("signs numbers with + and the minus sign", () => {
    expect(signedNumber(3)).toBe("+3");
    expect(signedNumber(-2.345, 1)).toBe("\u22122.3");
    expect(signedNumber(0)).toBe("0");
    expect(signedNumber(-0.01, 1)).toBe("0.0");
  });
  it("shows sizes under 0.05 as 0.0", () => {
    expect(oneDecimal(0.049)).toBe("0.0");
    expect(oneDecimal(-0.04)).toBe("0.0");
    expect(oneDecimal(2.26)).toBe("2.3");
    expect(oneDecimal(-1.25)).toBe("\u22121.3");
  });
  it.each([
    [1, "1st"],
    [2, "2nd"],
    [3, "3rd"],
    [4, "4th"],
    [11, "11th"],
    [12, "12th"],
    [13, "13th"],
    [21, "21st"],
    [22, "22nd"],
    [101, "101st"],
    [111, "111th"],
    [112, "112th"],
    [0, "0th"],
  ])("ordinal %d is %s", (n, text) => expect(ordinal(n)).toBe(text));
});

describe("school names", () => {
  it.each([
    ["Warrior River University", "Warrior River U."],
    ["Pelican State", "Pelican St."],
    ["Peachtree Institute of Technology", "Peachtree Tech"],
    ["Big Country Christian University", "Big Country Chr. U."],
    ["Hudson Military Academy", "Hudson Mil. Acad."],
    ["Smoky Mountain University", "Smoky Mtn. U."],
    ["East Alabama University", "E. Alabama U."],
    ["Eastern Shore", "Eastern Shore"],
    ["Mount St. James College", "Mount St. James Col."],
  ])("%s reads %s where space runs out", (school, short) => expect(shortSchool(school)).toBe(short));
});
