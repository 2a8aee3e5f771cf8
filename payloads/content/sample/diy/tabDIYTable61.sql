CREATE TABLE tabDIYTable61 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F480 varchar(30) NULL,
	F481 nvarchar(100) NULL,
	F482 nvarchar(100) NULL,
	F483 nvarchar(20) NULL,
	F484 float NULL,
	F485 float NULL,
	F486 float NULL
)

Create CLUSTERED Index tabDIYTable61_ID on tabDIYTable61(ID,iOrd)
