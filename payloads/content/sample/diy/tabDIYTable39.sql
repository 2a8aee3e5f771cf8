CREATE TABLE tabDIYTable39 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F348 varchar(30) NULL,
	F349 nvarchar(100) NULL,
	F350 nvarchar(100) NULL,
	F351 nvarchar(20) NULL,
	F352 float NULL,
	F353 float NULL,
	F354 float NULL,
	F355 float NULL
)

Create CLUSTERED Index tabDIYTable39_ID on tabDIYTable39(ID,iOrd)
