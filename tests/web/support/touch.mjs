// Real touch input through the DevTools protocol (Input.dispatchTouchEvent): the page receives
// touchstart, touchmove and touchend events as from a finger. Points are CSS pixels from the
// page's top left, as RuntimeStatus's `client` gives them.
export class Touch {
  static async on(page) {
    return new Touch(await page.context().newCDPSession(page));
  }

  constructor(session) {
    this.session = session;
  }

  send(type, points) {
    return this.session.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((point, index) => ({ x: point.x, y: point.y, id: point.id ?? index })),
    });
  }

  async tap(point) {
    await this.send("touchStart", [point]);
    await this.send("touchEnd", []);
  }

  // A finger put down at `from`, moved to `to` in `steps` moves, one per animation frame or so,
  // and lifted there.
  async drag(from, to, steps = 8, page = null) {
    await this.carry(from, to, steps, page);
    await this.send("touchEnd", []);
  }

  // The same finger down and moved to `to`, but still held there.
  async carry(from, to, steps = 8, page = null) {
    await this.send("touchStart", [from]);
    for (let step = 1; step <= steps; step += 1) {
      const t = step / steps;
      await this.send("touchMove", [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
      if (page) {
        await page.waitForTimeout(16);
      }
    }
  }

  // The platform takes the held touch away (an incoming call, a system gesture).
  cancel() {
    return this.send("touchCancel", []);
  }
}
