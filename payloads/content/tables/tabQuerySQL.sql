CREATE TABLE tabQuerySQL (
	QueryID int NOT NULL PRIMARY KEY,
	sName nvarchar(100) NOT NULL,
	sSQL text NULL,
	OperID int NULL,
	dUpdate datetime NULL
)
