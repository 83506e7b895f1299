import type { ListenRow } from "../bridge/records";

/**
 * Whether the listen log can have written the row: it adds at most an hour of listening to each local hour. Only a
 * damaged library holds another, and one such row can outweigh every true one.
 */
export const isLogged = ({ day, hour, seconds }: ListenRow) =>
  /^\d{4}-\d{2}-\d{2}$/.test(day) &&
  Number.isInteger(hour) &&
  hour >= 0 &&
  hour < 24 &&
  seconds >= 0 &&
  seconds <= 3600;
