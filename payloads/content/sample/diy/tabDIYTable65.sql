CREATE TABLE tabDIYTable65 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F501 varchar(30) NULL,
	F502 nvarchar(100) NULL,
	F503 nvarchar(100) NULL,
	F504 nvarchar(20) NULL,
	F505 float NULL,
	F506 float NULL,
	F507 float NULL
)

Create CLUSTERED Index tabDIYTable65_ID on tabDIYTable65(ID,iOrd)
