CREATE TABLE tabDIYTable63 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F492 varchar(30) NULL,
	F493 nvarchar(100) NULL,
	F494 nvarchar(100) NULL,
	F495 nvarchar(20) NULL,
	F496 float NULL
)

Create CLUSTERED Index tabDIYTable63_ID on tabDIYTable63(ID,iOrd)
