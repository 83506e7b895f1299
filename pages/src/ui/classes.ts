export const classes = (...names: (string | false | null | undefined)[]) => names.filter(Boolean).join(" ");

declare module "react" {
  /** Lets a `style` carry the style sheet's variables. */
  interface CSSProperties {
    [variable: `--${string}`]: string | number | undefined;
  }
}
